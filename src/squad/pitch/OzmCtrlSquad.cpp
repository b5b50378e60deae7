/*
 * Marks where the selected source card may go and carries out or refuses its moves on the pitch.
 * The source and destination come from the card manager, the target slot from the field's own
 * selection. FocusEnable sets the marks afresh for each source, while IsSwapEnable and
 * moveSourceToSelectedSlot make the final decision and explain a refusal with a toast.
 */
#include "squad/pitch/OzmCtrlSquad.hpp"

#include "foundation/rules/Formulas.hpp"
#include "platform/toolkit/widgets/Toggle.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/pitch/SquadRules.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

bool isGoalkeeper(const OzmCtrlCard& card) {
    return card.GetPosition() == eOzmPosition::GK;
}

// Bench slots take any position. Among the starting slots, the goal is a target just for a
// goalkeeper and the others just for outfield players.
bool isTarget(eOzmFormation slot, const OzmCtrlCard& source) {
    if (slot == source.GetFormation()) return false;
    return !isStarter(slot) || (slot == eOzmFormation::GK) == isGoalkeeper(source);
}

}  // namespace

OzmCtrlSquad::OzmCtrlSquad() : m_toogleAttack(parts("tglAttack")), m_toogleDefense(parts("tglDefense")) {}

void OzmCtrlSquad::FocusEnable() {
    FocusClear();
    const OzmCardManager& manager = OzmCardManager::inst();
    const OzmCtrlCard* source = manager.m_srcPlayer;
    if (!source) return;

    // Once a destination is chosen, a listed source no longer counts as coming from the list, so
    // the slots offer no swap button.
    const bool fromList = source->GetDisCardType() == eDisplayCardType::List && !manager.m_destPlayer;
    // A footballer may be in the squad once, so a listed copy can only take the place of the one
    // already there.
    if (OzmCtrlFieldItem* twin = fromList ? CheckAlreadyExistsInLineup(source->GetLicense()) : nullptr)
        return twin->SetEnable(true, true);

    for (OzmCtrlFieldItem* slot : m_ctrlField->slots()) {
        const auto place = static_cast<eOzmFormation>(slot->number());
        const bool target = isTarget(place, *source);
        // The source's own slot and the empty targets show the fit; occupied targets can offer a
        // swap instead.
        if (place == source->GetFormation() || (target && !slot->GetCard())) {
            slot->SetAvailable(*source, fromList);
        } else {
            slot->SetEnable(target, fromList);
        }
    }
}

void OzmCtrlSquad::FocusClear() {
    for (OzmCtrlFieldItem* slot : m_ctrlField->slots()) slot->SetEnable(false, false);
}

OzmCtrlFieldItem* OzmCtrlSquad::CheckAlreadyExistsInLineup(int license) const {
    for (OzmCtrlFieldItem* slot : m_ctrlField->slots()) {
        const OzmCtrlCard* card = slot->GetCard();
        // Base licences are compared, so different cards of one footballer match.
        if (card && OzmGlobal::GetBaseLicense(card->GetLicense()) == OzmGlobal::GetBaseLicense(license))
            return slot;
    }
    return nullptr;
}

// Both selections must be set before the call, as they are dereferenced unchecked.
bool OzmCtrlSquad::IsSwapEnable() const {
    const OzmCtrlCard& source = *OzmCardManager::inst().m_srcPlayer;
    const OzmCtrlCard& destination = *OzmCardManager::inst().m_destPlayer;
    const bool allowed = maySwap({source.GetPosition(), source.GetFormation()},
                                 {destination.GetPosition(), destination.GetFormation()});
    if (!allowed) toast("impossible");
    return allowed;
}

bool OzmCtrlSquad::moveSourceToSelectedSlot() {
    OzmCtrlCard* source = OzmCardManager::inst().m_srcPlayer;
    const OzmCtrlFieldItem* slot = m_ctrlField->selectedSlot();
    if (!m_ctrlField->holds(source) || !slot) return false;
    if (isGoalkeeper(*source) || !isStarter(source->GetFormation())) {
        toast(isGoalkeeper(*source) ? "impossible" : "substituteMustSwap");
        return false;
    }
    // The card's parent and the manager's slot list must change together, since fillPitch redraws
    // from that list. The caller stores the new slot in the preset.
    source->SetParent(*slot->m_trmCardPos);
    OzmCardManager::inst().ChagneFMT(source->GetIndex(), static_cast<eOzmFormation>(slot->number()));
    return true;
}

void OzmCtrlSquad::showInstruction(eTeamInstruction kind, int choice) {
    const auto& toggles = kind == eTeamInstruction::Attack ? m_toogleAttack : m_toogleDefense;
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->setOn(i == choice);
}

}  // namespace ozm
