#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Asks for a two-digit number, which a person can copy and a macro cannot. Only that number closes it.
class OzmCtrlPopupCheckMacro : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupCheckMacro;
    OzmCtrlPopupCheckMacro() { on("OnClickNumberPad", &OzmCtrlPopupCheckMacro::OnClickNumberPad); }

    void SetPopup();
    /// A digit, or -1 to clear the input.
    void OnClickNumberPad(int index);

private:
    Handle<Label> m_lblInput = part("lblInput");
    Handle<Label> m_lblText = part("lblNumber");
    int m_iRandNumber = 0;
};

}  // namespace ozm
