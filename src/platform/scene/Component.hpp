#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Key.hpp"
#include "platform/scene/Message.hpp"
#include "platform/scene/Parts.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/scene/SceneObject.hpp"

namespace ozm {

class Scene;

/// Behaviour attached to a scene object, made with `SceneObject::add`. It knows its object from the start
/// of its construction, so fields bind where they are declared:
///
///     Handle<Label> m_lblResult = part("lblResult");
class Component : public Tracked {
public:
    Component();
    virtual ~Component() = default;

    SceneObject& object() const { return m_object; }
    Scene& scene() const { return m_object.scene(); }

    /// Shorthands for the same operations of the object.
    void setActive(bool on) { m_object.setActive(on); }
    bool isActive() const { return m_object.isActive(); }
    bool isSwitchedOn() const { return m_object.isSwitchedOn(); }

    /// Runs the routine to its first wait. It ends when the object is hidden; on a hidden object it never
    /// starts.
    void startRoutine(Routine routine) { startRoutine("", std::move(routine)); }
    void startRoutine(std::string_view name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    bool handles(std::string_view message) const;
    /// Calls this component's handler of the message, if it has one.
    bool receive(std::string_view message, const MessageValue& value = {});

    /// Once, when the object first becomes active; parents wake before their children.
    virtual void awake() {}
    /// On every activation, after all that became active has woken; children come before their parents.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first per-frame step.
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    /// A child of the object came, went, moved among its siblings or was switched on or off.
    virtual void onChildrenChanged() {}

    virtual void onPress(bool /*pressed*/) {}
    virtual void onDrag(Vec2 /*delta*/) {}
    /// Another object was dragged here and released.
    virtual void onDrop(SceneObject& /*dragged*/) {}
    virtual void onClick() {}
    /// Follows the second click.
    virtual void onDoubleClick() {}
    virtual void onHover(bool /*over*/) {}
    /// Notches away from the user.
    virtual void onWheel(float /*notches*/) {}
    /// True for a radio option, whose selection must stand before a button on the same object reports.
    virtual bool hearsPointerFirst() const { return false; }

    /// These four reach only the component that has the keyboard focus.
    virtual void onKey(const KeyEvent&) {}
    virtual void onText(std::string_view /*typed*/) {}
    virtual void onComposition(std::string_view /*unfinished*/) {}
    virtual void onFocusLost() {}

protected:
    /// The nearest descendant of that name ("a/b" looks for b below a), as an object or as one of its
    /// components.
    Part part(std::string_view path) const { return {m_object, path}; }
    /// All descendants named `stem`, alone or followed by a number, in the order of the tree.
    Parts parts(std::string_view stem) const { return {m_object, stem}; }

    /// Makes a member function the handler of a message: `on("OnClickApply", &Coupon::OnClickApply)`.
    template <class Self, class Result>
    void on(std::string_view message, Result (Self::*handler)()) {
        on(message, [this, handler](const MessageValue&) { (static_cast<Self*>(this)->*handler)(); });
    }

    /// An enumeration as the parameter takes the message's integer.
    template <class Self, class Result, class Parameter>
    void on(std::string_view message, Result (Self::*handler)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        using Carried = std::conditional_t<std::is_enum_v<Value>, int, Value>;
        on(message, [this, handler](const MessageValue& value) {
            (static_cast<Self*>(this)->*handler)(static_cast<Value>(std::get<Carried>(value)));
        });
    }

    void on(std::string_view message, std::function<void(const MessageValue&)> handler);

private:
    friend class Scene;
    friend class SceneObject;

    struct Handler {
        std::string message;
        std::function<void(const MessageValue&)> call;
    };

    SceneObject& m_object;
    std::vector<Handler> m_handlers;
    bool m_hasSteps = false;
    bool m_scheduled = false;
    bool m_awake = false;
    bool m_enabled = false;
    bool m_started = false;
    bool m_hadRoutines = false;
};

/// True for the many components, such as most widgets, that the frame need not visit.
template <class T>
concept WithoutSteps = std::is_same_v<decltype(&T::start), void (Component::*)()> &&
    std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()> &&
    std::is_same_v<decltype(&T::update), void (Component::*)()> &&
    std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;

template <class T, class... Arguments>
T& SceneObject::add(Arguments&&... arguments) {
    beginConstruction();
    std::unique_ptr<Component> component(new T(std::forward<Arguments>(arguments)...));
    return static_cast<T&>(attach(std::move(component), !WithoutSteps<T>));
}

}  // namespace ozm
