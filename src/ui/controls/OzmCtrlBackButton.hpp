#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The top bar with the back button and the screen's title. It keeps the history of screens.
class OzmCtrlBackButton : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::BackButton;

    OzmCtrlBackButton();

    /// Records the switch to a screen.
    void UpdateBackButton(eOzmPanel panel);
    /// Whether the screen that is shown can be left by going back.
    bool isWanted() const { return m_bActive; }

    /// The back action: the screen may intercept it, and on Home it offers to end the game.
    void OnClickBack();
    /// Returns to the screen from which the player went deeper.
    void Back();
    void OnPopupOK(int handle);

    void onEnable() override;

private:
    Handle<SceneObject> m_rootTitle = part("rootTitle");
    Handle<Label> m_lblTitle = part("lblTitle");

    /// Oldest first. Home always stays.
    std::vector<eOzmPanel> m_listHistory{eOzmPanel::Home};
    eOzmPanel m_eOldPanel = eOzmPanel::None;
    bool m_bActive = true;
    bool m_bPushHistory = true;
};

}  // namespace ozm
