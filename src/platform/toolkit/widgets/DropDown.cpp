/*
 * Shows the selected item on the button's label and opens a list of toggles, built from a layout
 * under the scene's root, to choose another. Each choice goes through select(), which updates the
 * label and fires `change`. The list lives outside this object, so close() must destroy it when
 * the items change or the drop-down is disabled.
 */
#include "platform/toolkit/widgets/DropDown.hpp"

#include "platform/scene/Input.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {
namespace {

constexpr float kListGap = 4;

}  // namespace

void DropDown::setItems(std::vector<std::string> texts) {
    replaceItems(std::move(texts), false);
}

void DropDown::setItemKeys(std::vector<std::string> keys) {
    replaceItems(std::move(keys), true);
}

// Closes first, as the rows of an open list stand for the old items. With item 3 selected, a new
// list of three has no such index and the selection falls back to 0; `change` does not fire for
// this.
void DropDown::replaceItems(std::vector<std::string> items, bool areKeys) {
    close();
    m_items = std::move(items);
    m_itemsAreKeys = areKeys;
    if (m_selected >= std::ssize(m_items)) m_selected = 0;
    m_items.empty() ? label().clear() : showItem(label(), m_selected);
}

// Choosing the selected item again fires `change` too.
void DropDown::select(int index) {
    if (index < 0 || index >= std::ssize(m_items)) return;
    m_selected = index;
    showItem(label(), index);
    change.fire(object(), index);
}

// The index must lie within the items; the callers see to that.
void DropDown::showItem(Label& label, int index) const {
    m_itemsAreKeys ? label.setTextKey(m_items[index]) : label.setText(m_items[index]);
}

void DropDown::configure(Attributes& attributes) {
    Button::configure(attributes);
    attributes.read("change", change);
    if (std::vector<std::string> keys; attributes.read("items", keys)) setItemKeys(std::move(keys));
    // The arrow follows the text.
    label().object().setSiblingIndex(0);
}

void DropDown::onClick() {
    Button::onClick();
    if (!m_items.empty()) open();
}

void DropDown::onDisable() {
    Button::onDisable();
    close();
}

void DropDown::open() {
    m_list = Layouts::current().instantiate("toolkit/DropDownList", scene().root());
    scene().input().closeOnEscape(*m_list);
    Widget& list = *Widget::of(*m_list);
    // A click on the list's root, outside the rows, closes it without a choice.
    list.click.callback = [this] { close(); };
    // The list stands apart from the drop-down, but choosing in it must not take the focus that the drop-down
    // keeps, such as that of the line that it sets the kind of.
    list.keepsFocus = keepsFocusWithin();

    Widget& frame = Part(*m_list, "frame").as<Widget>();
    SceneObject& rows = Part(*m_list, "rows").as<SceneObject>();
    for (int index = 0; index < std::ssize(m_items); ++index) {
        Toggle& row = Part(*m_list, "row").as<Prefab>().instantiate<Toggle>(rows);
        row.object().setName(std::to_string(index));
        showItem(row.label(), index);
        // Just the row of the current selection starts switched on.
        row.setOn(index == m_selected);
        row.click.callback = [this, index] {
            close();
            select(index);
        };
    }

    const Rect button = screenRect();
    frame.setWidth(button.width());
    const float height = frame.size().y;
    // The origin is the middle of the screen and y points up, so the lower edge is at minus half
    // the height. On a screen 720 high, a list of 100 under a button whose lower edge is at -300
    // would reach -404, beyond -360, and goes above instead.
    const bool fitsBelow = button.min.y - kListGap - height >= -scene().screenSize().y / 2;
    // Measured from centre to centre: a button of 40 and a list of 100 stand 70 + 4 = 74 apart.
    const float distance = (button.height() + height) / 2 + kListGap;
    frame.moveTo(button.centre() + Vec2(0, fitsBelow ? -distance : distance));
}

void DropDown::close() {
    if (m_list) m_list->destroyNow();
}

}  // namespace ozm
