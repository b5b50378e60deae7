/*
 * Declares the popup that asks for the auto-play count and reports the answer to the object that
 * opened it.
 */
#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Asks how many matches auto-play shall play. Its receiver hears "OnPopupOK".
class OzmCtrlPopupAutorun : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupAutorun;
    OzmCtrlPopupAutorun();

    void SetPopupAutorun(SceneObject& objParent);

private:
    void OnChangeInputCount();
    void OnClickOK();
    int typedCount() const;

    Handle<Label> m_lblContents = part("lblContents");
    Handle<TextInput> m_inpCount = part("inpCount");
    Handle<Toggle> m_toogleUse = part("tglCharge");
    Handle<Button> m_btnApply = part("btnApply");
    // Replaced on each SetPopupAutorun, which must run before OnClickOK can answer.
    Handle<SceneObject> m_objReceive;
    // Items held when the popup was opened, and the upper limit for the input.
    int maxCnt = 0;
};

}  // namespace ozm
