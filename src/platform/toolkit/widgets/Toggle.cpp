/*
 * A button with an on state that can exclude the others of its group; group 0 means none. Clicks
 * and code both change the state through setOn, which switches the named children and fires
 * change. The look is derived from m_on whenever it is asked for.
 */
#include "platform/toolkit/widgets/Toggle.hpp"

#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {

void Toggle::setOn(bool on) {
    if (on && group != 0) {
        // A toggle that is set while hidden has its group among its siblings.
        std::vector<Toggle*> members = isActive() ? ofGroup(scene(), group) : std::vector<Toggle*>();
        for (SceneObject* sibling : object().parent()->children()) members.push_back(sibling->get<Toggle>());
        // The others go off before this one goes on, so their change events come first. A toggle
        // found twice is no trouble, since its second setOn(false) returns early. Siblings without
        // a Toggle are null here.
        for (Toggle* other : members) {
            if (other && other != this && other->group == group) other->setOn(false);
        }
    }
    // This comes after the group loop, so setting a toggle that is already on still switches the
    // others off.
    if (std::exchange(m_on, on) == on) return;
    showState();
    change.fire(object(), on);
}

std::vector<Toggle*> Toggle::ofGroup(Scene& scene, int group) {
    std::vector<Toggle*> toggles = scene.findAll<Toggle>();
    std::erase_if(toggles, [&](const Toggle* toggle) { return toggle->group != group; });
    return toggles;
}

void Toggle::configure(Attributes& attributes) {
    Button::configure(attributes);
    attributes.read("group", group);
    attributes.read("on", m_on);
    attributes.read("change", change);
    attributes.read("onFill", m_onFill);
    attributes.read("onBorder", m_onBorder);
    attributes.read("onInk", m_onInk);
}

void Toggle::influence(Appearance& appearance) const {
    Button::influence(appearance);
    // Applied after the button's influence, so the ink of the on state wins.
    if (m_on && m_onInk) appearance.ink = *m_onInk;
}

void Toggle::onClick() {
    // In a group a click only ever switches on; without one it flips the state. The button's own
    // click follows and finds the new state.
    setOn(group != 0 || !m_on);
    Button::onClick();
}

Surface Toggle::restingSurface() const {
    Surface look = surface;
    if (!m_on) return look;
    // A colour that is not set leaves the usual one in place.
    look.fill = m_onFill.value_or(look.fill);
    look.border = m_onBorder.value_or(look.border);
    return look;
}

void Toggle::showState() {
    // Only direct children count, and either of the two may be absent.
    for (SceneObject* child : object().children()) {
        if (child->name() == "on") child->setActive(m_on);
        if (child->name() == "off") child->setActive(!m_on);
    }
}

}  // namespace ozm
