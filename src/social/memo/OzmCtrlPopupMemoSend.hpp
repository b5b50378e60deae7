#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Writes a memo. It stays open, with its texts, until the server has taken the memo.
class OzmCtrlPopupMemoSend : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupMemoSend;
    /// As the target: the player types the recipient.
    static constexpr int kAnyClub = -1;
    OzmCtrlPopupMemoSend();

    void SetPopup(int targetID, const std::string& targetName);
    void OnSuccessSend() { close(); }

    void onDisable() override;

private:
    void OnClickSend();

    Handle<TextInput> m_inpClubName = part("inpClubName");
    Handle<TextInput> m_inpContents = part("inpContents");
};

}  // namespace ozm
