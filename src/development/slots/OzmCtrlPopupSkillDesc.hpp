/*
 * Declares the skill popup, a SlotDescription with labels for the skill, the price of an exchange
 * and a button whose confirmed press runs a routine with a flash.
 */
#pragma once

#include "development/slots/SlotDescription.hpp"
#include "development/slots/SlotRows.hpp"
#include "ui/effects/OzmRenderTargetEffect.hpp"

namespace ozm {

/// One skill of a card, and its exchange for another.
class OzmCtrlPopupSkillDesc : public SlotDescription {
public:
    static constexpr eCtrl kId = eCtrl::PopupSkillDesc;

    OzmCtrlPopupSkillDesc();

    void SetPopup(int playerID, int slot);

    void onEnable() override;

private:
    void OnClickSkillReset();
    // Keeps the handle of the exchange and passes others to the base, which still has to see its
    // own.
    void OnPopupOK(int handle) override;
    Routine changeSkill();

    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblType = part("lblType");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<OzmCtrlFieldItemSkill> m_ctrlItem = part("item");
    Handle<OzmRenderTargetEffect> m_rtEffect = part("flash");
    Handle<Button> m_btnChangeSkill = part("btnChangeSkill");
};

}  // namespace ozm
