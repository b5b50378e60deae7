#pragma once

#include <string_view>
#include <vector>

#include "platform/toolkit/widgets/ScrollView.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/lists/OzmCheckbox.hpp"
#include "ui/lists/OzmGridExtention.hpp"

namespace ozm {

/// A <list>: rows built from a prefab, in a grid that scrolls. A row is named by its record's id or index.
///
///     m_ctrlView->DeleteAllItem();
///     for (const CMemo& memo : memos) m_ctrlView->add<OzmCtrlItemMemo>(memo.id()).SetMemoData(memo);
class OzmCtrlList : public OzmCtrl {
public:
    /// Adds a row from the list's first prefab, or from the one given, and yields its component T. The id
    /// becomes the row's name, its id as an option, and the value of every click in it that has no other.
    template <class T = SceneObject>
    T& add(int id) {
        return add<T>(id, ownPrefab());
    }
    template <class T = SceneObject>
    T& add(int id, const Prefab& row) {
        return require<T>(addRow(id, row));
    }
    /// For a refill that keeps the scroll position: shows the row of that id, or else adds it.
    template <class T = SceneObject>
    T& showOrAdd(int id) {
        SceneObject* row = GetListItem(id);
        if (row) row->setActive(true);
        return row ? require<T>(*row) : add<T>(id);
    }

    void BeginAdd() { m_gridEx->Begin(); }
    SceneObject& Adding(const Prefab& row) { return m_gridEx->AddItem(row); }
    void EndAdd() { m_gridEx->End(); }
    SceneObject& AddItem(const Prefab& row);

    /// Also scrolls back to the start.
    void DeleteAllItem() { m_gridEx->DeleteAllItem(); }
    /// These two ignore an id that has no row.
    void DeleteItem(int id);
    void HideListItem(int id);
    void hideAll();
    /// Sorts a `sorted` list again.
    void RefreshAllItem() { m_grid->reposition(); }

    /// The row of that name or id, hidden or not, if there is one.
    SceneObject* GetListItem(std::string_view name) const;
    SceneObject* GetListItem(int id) const { return GetListItem(std::to_string(id)); }
    template <class T>
    T* find(int id) const {
        SceneObject* row = GetListItem(id);
        return row ? row->get<T>() : nullptr;
    }

    /// The component T of every row that has one, hidden or not.
    template <class T>
    std::vector<T*> rows() const {
        std::vector<T*> found;
        for (SceneObject* row : m_gridEx->rows()) {
            if (T* component = row->get<T>()) found.push_back(component);
        }
        return found;
    }
    std::vector<SceneObject*> shownRows() const;
    int GetVisibleChildCount() const { return static_cast<int>(shownRows().size()); }
    /// These two also see the rows that were destroyed in this frame.
    int GetChildCount() const { return static_cast<int>(GetGridRoot().childCount()); }
    SceneObject& GetChild(int index) const { return GetGridRoot().childAt(index); }
    /// The first row from that place on that has not been destroyed, or else the last.
    SceneObject& GetVisibleChild(int index) const;

    SceneObject& GetGridRoot() const { return m_grid->object(); }
    Grid& grid() const { return *m_grid; }
    OzmGridExtention& gridEx() const { return *m_gridEx; }
    ScrollView& scrollView() const { return *m_scroll; }
    /// The radio group of the rows that are options.
    OzmCheckbox& checkbox() const { return *m_checkbox; }
    /// Selects the row of that id as a tap would, if there is one.
    void select(int id);

    void lateUpdate() override;

private:
    const Prefab& ownPrefab() const;
    SceneObject& addRow(int id, const Prefab& prefab);

    Handle<ScrollView> m_scroll = part("scroll");
    Handle<Grid> m_grid = part("grid");
    Handle<OzmGridExtention> m_gridEx = part("grid");
    Handle<OzmCheckbox> m_checkbox = part("grid");
    Handle<SceneObject> m_emptyNote = object().child("emptyNote");
};

}  // namespace ozm
