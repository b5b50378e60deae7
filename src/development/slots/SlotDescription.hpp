#pragma once

#include <string>
#include <string_view>

#include "development/slots/CardSlots.hpp"
#include "ui/Controls.hpp"

namespace ozm {

/// The base of the popups that describe one slot of a card. It runs the <socketBar> of their layouts, which
/// opens the slot's socket with a key, or shows the socket popup beside this one.
class SlotDescription : public OzmCtrlPopup {
public:
    SlotDescription();

    void onDisable() override;

protected:
    /// Shows the popup, or refreshes it, for the slot of that socket.
    void openFor(const Socket& socket);
    /// Shows the popup for something that is in no slot, and so has no socket.
    void openWithoutSocket();
    /// Asks whether to spend GP on what the label text `question` says, or offers the shop to a club that
    /// is short.
    void askToSpendGP(int handle, int price, std::string_view question, std::string_view title,
                      const std::string& icon);
    /// Whoever overrides it passes on the handles that are not his.
    virtual void OnPopupOK(int handle);

    Socket m_socket;

private:
    void OnClickSocketExpantion();
    void OnClickSocketInfo();

    Handle<SceneObject> m_socketBar = part("socketBar");
    Handle<Button> m_btnSocketExpantion = part("btnSocketExpantion");
    Handle<SceneObject> m_btnSocketInfo = part("btnSocketInfo");
    Handle<Label> m_lblSocket = part("lblSocket");
};

}  // namespace ozm
