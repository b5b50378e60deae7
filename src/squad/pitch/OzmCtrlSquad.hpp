#pragma once

#include <vector>

#include "squad/pitch/OzmCtrlField.hpp"

namespace ozm {

class Toggle;

/// What the squad screen and the squad popup of a match have in common: the <field> "squadField" with its 33
/// slots, and both kinds of <instructions>. The selection is the card manager's.
class OzmCtrlSquad : public OzmCtrl {
public:
    OzmCtrlSquad();

    /// Marks the slots that the selected source can go to.
    void FocusEnable();
    void FocusClear();
    /// Whether the source and the destination may change places. A refusal shows a toast.
    bool IsSwapEnable() const;
    /// Moves the source to the field's selected slot, if it is a starter. A goalkeeper is refused with a
    /// toast.
    bool moveSourceToSelectedSlot();
    /// Switches that toggle on, and the other four off.
    void showInstruction(eTeamInstruction kind, int choice);

    Handle<OzmCtrlField> m_ctrlField = part("squadField");

private:
    /// The slot of the first card of the same footballer, if he is in the squad.
    OzmCtrlFieldItem* CheckAlreadyExistsInLineup(int license) const;

    std::vector<Handle<Toggle>> m_toogleAttack;
    std::vector<Handle<Toggle>> m_toogleDefense;
};

}  // namespace ozm
