#pragma once

#include "development/slots/SlotDescription.hpp"
#include "development/slots/SlotRows.hpp"

namespace ozm {

/// One camp of a card. A running one can be cancelled or finished at once, a finished one replaced.
class OzmCtrlPopupTrainingDesc : public SlotDescription {
public:
    static constexpr eCtrl kId = eCtrl::PopupTrainingDesc;

    OzmCtrlPopupTrainingDesc();

    /// For a re-training the parent is sent "OnClickTrainingField" with the slot.
    void SetPopup(SceneObject& parent, int playerID, int slot);

private:
    int CalcImmediateGP() const;
    void OnClickReTraining();
    void OnClickImmediately();
    void OnClickTrainingCancel();
    void OnPopupOK(int handle) override;

    Handle<SceneObject> m_parent;

    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<OzmCtrlFieldItemTraining> m_ctrlItem = part("item");
    Handle<SceneObject> m_btnReTraining = part("btnReTraining");
    Handle<SceneObject> m_btnImmediately = part("btnImmediately");
    Handle<SceneObject> m_btnCancel = part("btnCancelTraining");
};

}  // namespace ozm
