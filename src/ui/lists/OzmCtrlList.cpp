/*
 * Builds rows in the list's grid and finds them again by name, which is the id as text. Creation
 * and destruction go through the grid extension, and lookups read the grid's children directly, so
 * they must allow for destroyed rows that are still there.
 */
#include "ui/lists/OzmCtrlList.hpp"

#include <algorithm>

namespace ozm {

const Prefab& OzmCtrlList::ownPrefab() const {
    for (SceneObject* child : object().children()) {
        if (const Prefab* prefab = child->get<Prefab>()) return *prefab;
    }
    throwMissingComponent(object(), typeid(Prefab));
}

SceneObject& OzmCtrlList::addRow(int id, const Prefab& prefab) {
    SceneObject& row = Adding(prefab);
    row.setName(std::to_string(id));
    for (Widget* widget : row.getAll<Widget>(SceneObject::Among::All)) {
        // A value of 0 counts as unset: in row 7, a button with 0 gets 7 and one with 3 keeps 3.
        if (widget->clickValue == 0) widget->clickValue = id;
    }
    // The option copied its widget's value when it was created, before the loop above set it, so
    // it needs the id separately.
    if (auto* option = row.get<OzmCheckboxOption>()) option->m_iID = id;
    return row;
}

SceneObject& OzmCtrlList::AddItem(const Prefab& row) {
    SceneObject& added = Adding(row);
    RefreshAllItem();
    return added;
}

void OzmCtrlList::DeleteItem(int id) {
    if (SceneObject* row = GetListItem(id)) m_gridEx->DeleteItem(*row);
}

void OzmCtrlList::HideListItem(int id) {
    if (SceneObject* row = GetListItem(id)) row->setActive(false);
}

void OzmCtrlList::hideAll() {
    for (SceneObject* row : m_gridEx->rows()) row->setActive(false);
}

SceneObject* OzmCtrlList::GetListItem(std::string_view name) const {
    // Destroyed rows share this name, so a lookup by it finds nothing.
    return name == OzmGridExtention::kRemoved ? nullptr : GetGridRoot().child(name);
}

std::vector<SceneObject*> OzmCtrlList::shownRows() const {
    std::vector<SceneObject*> rows = m_gridEx->rows();
    std::erase_if(rows, [](const SceneObject* row) { return !row->isSwitchedOn(); });
    return rows;
}

SceneObject& OzmCtrlList::GetVisibleChild(int index) const {
    while (index + 1 < GetChildCount() && GetChild(index).name() == OzmGridExtention::kRemoved) ++index;
    return GetChild(index);
}

void OzmCtrlList::select(int id) {
    if (auto* option = find<OzmCheckboxOption>(id)) option->OnActivateCheckMark();
}

void OzmCtrlList::lateUpdate() {
    if (!m_emptyNote) return;
    // Destroyed rows are switched off and count as hidden. An empty grid gives 0 == 0, which also
    // shows the note.
    int hidden = 0;
    while (hidden < GetChildCount() && !GetChild(hidden).isSwitchedOn()) ++hidden;
    m_emptyNote->setActive(hidden == GetChildCount());
}

}  // namespace ozm
