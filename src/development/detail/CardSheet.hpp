/*
 * Declares the sheet of the detail view, a component that is handed a card and puts its values
 * into the labels, bars and slots of its layout. Its fields are handles to those parts, not a copy
 * of the card, so `show` has to be called again after each change.
 */
#pragma once

#include <vector>

#include "development/OzmCtrlFieldItemEquip.hpp"
#include "development/slots/SlotRows.hpp"
#include "ui/Controls.hpp"

namespace ozm {

/// All that the detail view tells of a card: name, growth, person, history, slots and abilities.
class CardSheet : public Component {
public:
    void show(const CPlayer& card);

    // The detail popup reads the typed name from here; `show` overwrites it with the card's name.
    Handle<TextInput> m_inpName = part("inpName");

private:
    void showName(const CPlayer& card);
    void showGrade(const CPlayer& card);
    void showLevel(const CPlayer& card);
    void showPerson(const CPlayer& card);
    void showHistory(const CPlayer& card);
    /// These two yield what the slots add to the abilities.
    Abilities showSlots(const CPlayer& card);
    Abilities showEquipment(const CPlayer& card, int slot);
    void showAbilities(const CPlayer& card, const Abilities& bonus);

    // One of these two is shown at a time: edit while the card bears the footballer's own name,
    // redo once it is renamed.
    Handle<SceneObject> m_btnEdit = part("btnEdit");
    Handle<SceneObject> m_btnRedo = part("btnRedo");
    Handle<Label> m_lblGrade = part("growth/lblGrade");
    Handle<Label> m_lblGradeExp = part("lblGradeExp");
    Handle<ProgressBar> m_ctrlSliderGrade = part("sliderGrade");
    Handle<Label> m_lblLevel = part("growth/lblLevel");
    Handle<Label> m_lblLevelExp = part("lblLevelExp");
    Handle<ProgressBar> m_ctrlSliderLevel = part("sliderLevel");
    Handle<Label> m_lblPosition = part("person/lblPosition");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Label> m_lblNo = part("lblNo");
    Handle<Label> m_lblHeight = part("lblHeight");
    Handle<Label> m_lblWeight = part("lblWeight");
    Handle<Label> m_lblAge = part("lblAge");
    std::vector<Handle<Label>> m_lblHistory = parts("lblHistory");
    // These three are indexed by slot, so the layout needs at least kSlotsPerKind of each.
    std::vector<Handle<OzmCtrlFieldItemEquip>> m_ctrlFieldEquip = parts("equip");
    std::vector<Handle<OzmCtrlFieldItemSkill>> m_ctrlFieldSkill = parts("skill");
    std::vector<Handle<OzmCtrlFieldItemTraining>> m_ctrlFieldTraining = parts("training");
    /// By eStat.
    std::vector<Handle<SceneObject>> m_abilityRows = parts("ability");
};

}  // namespace ozm
