/*
 * Turns the events queued since the last dispatch into callbacks on components. Each event goes to
 * the handle overload for its type, and these share the pointer, press, drag and focus state. A
 * press picks the pressed object and its scroller, and both hear the drags and the release
 * wherever the pointer goes. Targets are kept as handles, so one that a callback destroys reads as
 * null in the next step.
 */
#include "platform/scene/Input.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ozm {
namespace {

/// How far the pointer may slip during a click, in screen units.
constexpr float kDragThreshold = 8;
constexpr double kDoubleClickTime = 0.35;

/// Tells every component of the object, those that ask for it first.
template <class Event>
void tell(SceneObject* object, Event event) {
    // The pointers are copied first, because a callback may add components to the object. The
    // partition is stable, so both groups keep the component order.
    if (!object) return;
    std::vector<Component*> listeners;
    for (const auto& component : object->components()) listeners.push_back(component.get());
    std::ranges::stable_partition(listeners, &Component::hearsPointerFirst);
    for (Component* listener : listeners) {
        if (!listener->isDestroyed()) event(*listener);
    }
}

SceneObject* ifActive(SceneObject* object) {
    return object && object->isActive() ? object : nullptr;
}

}  // namespace

void Input::dispatch() {
    m_pressBegan = false;
    m_frameKeys.clear();
    if (m_focus && !m_focus->isActive()) setFocus(nullptr);

    // The queue is emptied before the loop, so an event that a callback posts waits for the next
    // dispatch.
    for (const InputEvent& event : std::exchange(m_queue, {})) {
        std::visit([this](const auto& kind) { handle(kind); }, event);
    }
    // Runs even without a pointer event, since objects can move or vanish under a resting pointer.
    updateHover();
}

bool Input::keyWentDown(Key key) const {
    return sawKey(key, true);
}

bool Input::keyWentUp(Key key) const {
    return sawKey(key, false);
}

// Looks at all key events of the frame, so a key tapped within one frame counts as both down and
// up, and a repeat counts as down again.
bool Input::sawKey(Key key, bool down) const {
    return std::ranges::any_of(m_frameKeys,
                               [&](const KeyEvent& seen) { return seen.key == key && seen.down == down; });
}

SceneObject* Input::objectUnderPointer(const SceneObject* ignored) const {
    return m_surface && m_pointerSeen ? m_surface->hit(m_pointer, ignored) : nullptr;
}

void Input::setFocus(Component* component) {
    // The new focus is in place before the callback, so onFocusLost already sees it through
    // focus().
    const Handle<Component> previous = std::exchange(m_focus, component);
    if (previous && previous != component) previous->onFocusLost();
}

void Input::handle(const PointerMoved& event) {
    m_pointer = event.position;
    m_pointerSeen = true;
    // The threshold counts from the press point until a drag begins. After a press at x 100, a
    // move to 105 does nothing; one to 110 starts the drag with a delta of 10, and one to 112 then
    // sends 2.
    if (!m_down || (!m_dragging && glm::distance(m_pointer, m_dragOrigin) < kDragThreshold)) return;

    m_dragging = true;
    const Vec2 delta = m_pointer - std::exchange(m_dragOrigin, m_pointer);
    const auto drag = [&](Component& listener) { listener.onDrag(delta); };
    tell(ifActive(m_pressed), drag);
    tell(ifActive(m_scroller), drag);
}

void Input::handle(const PointerButton& event) {
    // Repeated states are dropped, so presses and releases strictly alternate.
    if (event.down == m_down) return;
    m_down = event.down;
    m_down ? press() : release();
}

void Input::handle(const WheelTurned& event) {
    SceneObject* under = objectUnderPointer();
    if (!under) return;
    SceneObject* scroller = m_surface->scrollerOf(*under);
    tell(scroller ? scroller : under, [&](Component& listener) { listener.onWheel(event.notches); });
}

void Input::handle(const KeyEvent& event) {
    // Escape only leaves a text field; the next one is the back key again.
    if (m_focus && event.key == Key::Escape) {
        // Focus goes on the key's release. If it went on the way down, the release would pass on
        // to closeTopmost or the frame's keys.
        if (!event.down) setFocus(nullptr);
        return;
    }
    if (event.key == Key::Escape && closeTopmost(event)) return;
    // Keys typed into a focused field are recorded too, so keyWentDown reports them as well.
    m_frameKeys.push_back(event);
    if (m_focus && event.down) m_focus->onKey(event);
}

bool Input::closeTopmost(const KeyEvent& event) {
    // Objects closed or hidden by other means go first, or they would swallow an Escape.
    std::erase_if(m_closedOnEscape,
                  [](const Handle<SceneObject>& object) { return !object || !object->isActive(); });
    if (m_closedOnEscape.empty()) return false;
    // The press is consumed as well but changes nothing; the release destroys the object.
    if (!event.down) {
        m_closedOnEscape.back()->destroyNow();
        m_closedOnEscape.pop_back();
    }
    return true;
}

void Input::handle(const TextTyped& event) {
    if (m_focus) m_focus->onText(event.text);
}

void Input::handle(const TextComposed& event) {
    if (m_focus) m_focus->onComposition(event.text);
}

void Input::press() {
    m_pressBegan = true;
    m_dragging = false;
    m_dragOrigin = m_pointer;
    m_pressed = objectUnderPointer();
    SceneObject* scroller =
        m_pressed && !m_surface->keepsDrags(*m_pressed) ? m_surface->scrollerOf(*m_pressed) : nullptr;
    // A scroller that was itself pressed is dropped, or its components would hear each press and
    // drag twice.
    m_scroller = scroller == m_pressed ? nullptr : scroller;
    if (m_focus && &m_focus->object() != m_pressed && !(m_pressed && m_surface->keepsFocus(*m_pressed)))
        setFocus(nullptr);

    const auto press = [](Component& listener) { listener.onPress(true); };
    tell(m_pressed, press);
    tell(m_scroller, press);
}

void Input::release() {
    // Found before the listeners hear of the release, as they may move or destroy objects. The
    // dragged object is ignored because it may lie under the pointer itself.
    const Handle<SceneObject> dropTarget = m_dragging && m_pressed ? objectUnderPointer(m_pressed) : nullptr;

    const auto release = [](Component& listener) { listener.onPress(false); };
    tell(m_pressed, release);
    tell(m_scroller, release);
    // An object that its own release hid or destroyed gets neither a click nor a drop.
    if (!ifActive(m_pressed)) return;

    if (m_dragging) {
        tell(ifActive(dropTarget),
             [&dragged = *m_pressed](Component& listener) { listener.onDrop(dragged); });
    } else if (objectUnderPointer() == m_pressed) {
        // Something that opened over the object while it was held takes the click away.
        click(*m_pressed);
    }
}

void Input::click(SceneObject& object) {
    const bool isDouble = m_lastClicked == &object && m_clock.time - m_lastClickTime <= kDoubleClickTime;
    // A double click clears the memory, so a third quick click starts a new pair: clicks at 0, 0.2
    // and 0.4 give one double click, at 0.2.
    m_lastClicked = isDouble ? nullptr : &object;
    m_lastClickTime = m_clock.time;

    tell(&object, [](Component& listener) { listener.onClick(); });
    if (isDouble) tell(ifActive(&object), [](Component& listener) { listener.onDoubleClick(); });
}

void Input::updateHover() {
    // Nothing is hovered during a drag.
    SceneObject* under = m_down && m_dragging ? nullptr : objectUnderPointer();
    if (under == m_hovered) return;
    tell(std::exchange(m_hovered, under), [](Component& listener) { listener.onHover(false); });
    tell(m_hovered, [](Component& listener) { listener.onHover(true); });
}

}  // namespace ozm
