#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Clock.hpp"
#include "platform/scene/Component.hpp"

namespace ozm {

/// Positions are in screen units.
struct PointerMoved {
    Vec2 position;
};
struct PointerButton {
    bool down;
};
struct WheelTurned {
    float notches;
};
struct TextTyped {
    std::string text;
};
/// What an input method shows before the user accepts it.
struct TextComposed {
    std::string text;
};
using InputEvent = std::variant<PointerMoved, PointerButton, WheelTurned, KeyEvent, TextTyped, TextComposed>;

/// What the pointer moves over. The toolkit's canvas is the one surface.
class PointerSurface {
public:
    virtual ~PointerSurface() = default;

    /// The topmost enabled collider at a point, leaving out `ignored` and all below it.
    virtual SceneObject* hit(Vec2 point, const SceneObject* ignored = nullptr) = 0;
    /// The scroll view around an object, if there is one.
    virtual SceneObject* scrollerOf(SceneObject& object) = 0;
    /// True when dragging the object must not scroll the view around it.
    virtual bool keepsDrags(SceneObject& object) = 0;
    /// True when pressing the object must not take the focus from where it is.
    virtual bool keepsFocus(SceneObject& object) = 0;
};

/// One pointer and the keyboard. Events are posted at any time and take effect in the next frame.
class Input {
public:
    explicit Input(const Clock& clock) : m_clock(clock) {}

    void post(InputEvent event) { m_queue.push_back(std::move(event)); }
    void setSurface(PointerSurface* surface) { m_surface = surface; }
    /// The scene's input step.
    void dispatch();

    Vec2 pointer() const { return m_pointer; }
    bool isPressed() const { return m_down; }
    /// These three are true in the frame in which it happened.
    bool pressBegan() const { return m_pressBegan; }
    bool keyWentDown(Key key) const;
    bool keyWentUp(Key key) const;

    /// The object that the latest press went to.
    SceneObject* pressedObject() const { return m_pressed; }
    SceneObject* objectUnderPointer(const SceneObject* ignored = nullptr) const;

    /// The component that takes typed text. A press elsewhere, or hiding it, takes the focus away.
    Component* focus() const { return m_focus; }
    void setFocus(Component* component);
    /// Something open over everything, such as a drop-down's list, that the next Escape destroys in place of
    /// reaching the game. The newest goes first.
    void closeOnEscape(SceneObject& object) { m_closedOnEscape.emplace_back(object); }

    /// Where the focused field is, so that an input method can open beside it.
    Rect textArea;
    /// The window connects these to the desktop's clipboard.
    std::function<std::string()> readClipboard = [this] { return m_clipboard; };
    std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) {
        m_clipboard = text;
    };

private:
    void handle(const PointerMoved& event);
    void handle(const PointerButton& event);
    void handle(const WheelTurned& event);
    void handle(const KeyEvent& event);
    /// Takes an Escape for the newest of `m_closedOnEscape`, and closes it when the key comes up.
    bool closeTopmost(const KeyEvent& event);
    void handle(const TextTyped& event);
    void handle(const TextComposed& event);

    void press();
    void release();
    void click(SceneObject& object);
    void updateHover();
    bool sawKey(Key key, bool down) const;

    const Clock& m_clock;
    PointerSurface* m_surface = nullptr;
    std::vector<InputEvent> m_queue;
    std::vector<KeyEvent> m_frameKeys;
    std::string m_clipboard;

    Vec2 m_pointer{0};
    Vec2 m_dragOrigin{0};
    bool m_pointerSeen = false;
    bool m_down = false;
    bool m_dragging = false;
    bool m_pressBegan = false;
    double m_lastClickTime = 0;

    Handle<SceneObject> m_pressed;
    Handle<SceneObject> m_scroller;
    Handle<SceneObject> m_hovered;
    Handle<SceneObject> m_lastClicked;
    Handle<Component> m_focus;
    std::vector<Handle<SceneObject>> m_closedOnEscape;
};

}  // namespace ozm
