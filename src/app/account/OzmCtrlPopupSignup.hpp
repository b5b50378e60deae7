#pragma once

#include <vector>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Asks for the two consents without which the Korean edition may not be played.
class OzmCtrlPopupSignup : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupSignup;

    OzmCtrlPopupSignup();

    void SetPopup();
    /// Declining ends the game.
    void OnClickExit() override;

private:
    void OnClickCheckBox();
    void OnClickView(int page);
    void OnClickAgree();

    Handle<Button> m_btnAgree = part("btnAgree");
    std::vector<Handle<Toggle>> m_chkButton = parts("chkConsent");
};

}  // namespace ozm
