#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/layout/Prefab.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "squad/pitch/OzmCtrlFieldItem.hpp"
#include "ui/lists/OzmCheckbox.hpp"

namespace ozm {

/// A <field>: numbered slots for cards, such as the pitch, or a grid of rows.
class OzmCtrlField : public OzmCtrl {
public:
    OzmCtrlField();

    /// The descendant "grid", or else the field itself.
    SceneObject& GetGridRoot() const { return *m_grid; }
    /// The slots, or in a field without any the rows of the grid.
    int GetChildCount() const;
    SceneObject& GetChild(int number) const;
    /// The slot or row of that name, if there is one.
    SceneObject* GetListItem(std::string_view name) const;
    SceneObject* GetListItem(int number) const { return GetListItem(std::to_string(number)); }

    const std::vector<Handle<OzmCtrlFieldItem>>& slots() const { return m_slots; }
    OzmCtrlFieldItem& slot(int number) const { return *m_slots.at(number); }
    /// The slot that was last tapped or dropped on, unless a card has been selected since.
    OzmCtrlFieldItem* selectedSlot() const;
    /// In the order of their slots.
    std::vector<OzmCtrlCard*> cards() const;
    bool holds(const OzmCtrlCard* card) const { return card && object().contains(card->object()); }

    SceneObject& AddItem(const Prefab& prefab) { return prefab.instantiate(*m_grid); }
    void Attach(SceneObject& card, int number);
    /// Builds a slot card on a slot, in place of the one that was there. The caller fills it.
    OzmCtrlCard& addCard(int number);
    /// Destroys the card of every slot at once. The slots stay.
    void DeleteAllItem();

    Handle<OzmCheckbox> m_checkbox = require<OzmCheckbox>(object());

private:
    Handle<SceneObject> m_grid = object().find("grid");
    std::vector<Handle<OzmCtrlFieldItem>> m_slots;
};

}  // namespace ozm
