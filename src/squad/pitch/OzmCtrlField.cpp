/*
 * Manages the slots of a field and the cards in them. The constructor gathers the slots once, in
 * order of their numbers, and makes each an option of the field's radio group; the other methods
 * work on that list. A field without slots offers the children of its grid as its items instead.
 */
#include "squad/pitch/OzmCtrlField.hpp"

#include <algorithm>

#include "squad/card/OzmCardManager.hpp"

namespace ozm {

OzmCtrlField::OzmCtrlField() {
    if (!m_grid) m_grid = object();
    std::vector<OzmCtrlFieldItem*> slots = object().getAll<OzmCtrlFieldItem>(SceneObject::Among::All);
    // Slots with equal numbers stay in the order in which they were found.
    std::ranges::stable_sort(slots, {}, &OzmCtrlFieldItem::number);
    for (OzmCtrlFieldItem* slot : slots) {
        auto& option = require<OzmCheckboxOption>(slot->object());
        // The id is the place in the sorted list, not the slot's number: slots numbered 1, 2 and 5
        // get 0, 1 and 2.
        option.m_iID = static_cast<int>(m_slots.size());
        option.m_listRoot = m_checkbox;
        m_slots.push_back(slot);
    }
}

int OzmCtrlField::GetChildCount() const {
    return static_cast<int>(m_slots.empty() ? m_grid->childCount() : m_slots.size());
}

SceneObject& OzmCtrlField::GetChild(int number) const {
    return m_slots.empty() ? m_grid->childAt(number) : slot(number).object();
}

SceneObject* OzmCtrlField::GetListItem(std::string_view name) const {
    for (int number = 0; number < GetChildCount(); ++number) {
        if (GetChild(number).name() == name) return &GetChild(number);
    }
    return nullptr;
}

OzmCtrlFieldItem* OzmCtrlField::selectedSlot() const {
    return m_checkbox->kSelected() ? m_checkbox->kSelected()->get<OzmCtrlFieldItem>() : nullptr;
}

std::vector<OzmCtrlCard*> OzmCtrlField::cards() const {
    std::vector<OzmCtrlCard*> found;
    for (const OzmCtrlFieldItem* slot : m_slots) {
        // Empty slots are skipped, so a card's place in the result does not tell its slot.
        if (OzmCtrlCard* card = slot->GetCard()) found.push_back(card);
    }
    return found;
}

void OzmCtrlField::Attach(SceneObject& card, int number) {
    require<OzmCtrlCard>(card).SetParent(*slot(number).m_trmCardPos);
}

OzmCtrlCard& OzmCtrlField::addCard(int number) {
    // The slot is emptied before the new card is built under the same parent.
    slot(number).clear();
    return OzmCardManager::inst().m_pfCardSlot->instantiate<OzmCtrlCard>(*slot(number).m_trmCardPos);
}

void OzmCtrlField::DeleteAllItem() {
    for (OzmCtrlFieldItem* slot : m_slots) slot->clear();
}

}  // namespace ozm
