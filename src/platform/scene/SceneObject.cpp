/*
 * Keeps the scene's tree: an object owns its children and components, and m_parent points back up
 * without owning. m_on is the object's own switch, while m_active also depends on the parent's
 * m_active, so switching or moving an object goes through refreshActivity to bring its subtree in
 * line. Moving, reordering and destroying take the object out of its parent with detach().
 * destroyNow empties the handles first and leaves the freeing to the scene.
 */
#include "platform/scene/SceneObject.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

/// Hands the object to the constructor of Component, so that derived classes need no parameter for it.
thread_local SceneObject* constructing = nullptr;

}  // namespace

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, bool on)
    : m_scene(scene),
      m_parent(parent),
      m_name(std::move(name)),
      m_on(on),
      m_active(on && (!parent || parent->m_active)) {}

SceneObject::~SceneObject() {
    // The destructor of one component must not reach a half-destroyed neighbour through a handle.
    if (!isDestroyed()) markTreeDestroyed();
}

std::string SceneObject::path() const {
    // The topmost object is left out unless it is the one asked: a ball in game below the root
    // gives "game/ball".
    return m_parent && m_parent->m_parent ? m_parent->path() + "/" + m_name : m_name;
}

void SceneObject::setActive(bool on) {
    if (m_on == on || isDestroyed()) return;
    m_on = on;
    if (m_parent) m_parent->childrenChanged();
    refreshActivity();
}

SceneObject& SceneObject::addChild(std::string name, bool on) {
    SceneObject& added =
        *m_children.emplace_back(std::make_unique<SceneObject>(m_scene, this, std::move(name), on));
    childrenChanged();
    return added;
}

void SceneObject::setParent(SceneObject& parent) {
    // The topmost object has no parent to be taken from, and a move into its own subtree would
    // close a cycle.
    if (!m_parent || contains(parent)) throw std::logic_error(path() + " cannot move below " + parent.path());
    std::unique_ptr<SceneObject> self = detach();
    m_parent = &parent;
    parent.m_children.push_back(std::move(self));
    parent.childrenChanged();
    refreshActivity();
}

std::size_t SceneObject::siblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::setSiblingIndex(std::size_t index) {
    if (!m_parent) return;
    SceneObject* parent = m_parent;
    std::unique_ptr<SceneObject> self = detach();
    auto& siblings = parent->m_children;
    // The index counts places after the object was taken out: A of A, B, C moved to 1 gives B, A,
    // C. Larger values are cut to the end, which moveToFront relies on.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
    m_parent = parent;
}

void SceneObject::moveToFront() {
    if (m_parent) setSiblingIndex(m_parent->childCount());
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> copy(m_children.size());
    std::ranges::transform(m_children, copy.begin(), &std::unique_ptr<SceneObject>::get);
    return copy;
}

SceneObject* SceneObject::child(std::string_view name) const {
    const auto match = std::ranges::find(m_children, name, &SceneObject::m_name);
    return match == m_children.end() ? nullptr : match->get();
}

// Searches breadth first, so a shallower match wins, and does not test the object itself. For
// "a/b" a descendant named a is asked for b at any depth below it; if it has none, the search goes
// on to the next a.
SceneObject* SceneObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    std::vector<SceneObject*> queue = children();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* candidate = queue[next];
        if (candidate->m_name == name) {
            if (slash == path.npos) return candidate;
            if (SceneObject* below = candidate->find(path.substr(slash + 1))) return below;
        }
        for (const auto& child : candidate->m_children) queue.push_back(child.get());
    }
    return nullptr;
}

bool SceneObject::contains(const SceneObject& other) const {
    return &other == this || (other.m_parent && contains(*other.m_parent));
}

void SceneObject::destroy() {
    m_scene.destroyAtFrameEnd(*this);
}

void SceneObject::destroyNow() {
    // Goes first so that onDisable runs before the handles are emptied. Such a step may itself
    // destroy the object, hence the check after it. The topmost object is only switched off.
    setActive(false);
    if (isDestroyed() || !m_parent) return;
    // Handles are emptied before detach() notifies the old parent's components. The memory stays
    // until the frame ends, because a method of this very object may be running.
    markTreeDestroyed();
    m_scene.freeAtFrameEnd(detach());
}

bool SceneObject::send(std::string_view message, const MessageValue& value) {
    if (!m_active) return false;
    bool received = false;
    // By index, as a handler may add components to this object; those receive the message too. The
    // |= does not short-circuit, so one handler does not keep the message from the next.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        received |= m_components[i]->receive(message, value);
    return received;
}

void SceneObject::broadcast(std::string_view message, const MessageValue& value) {
    send(message, value);
    for (SceneObject* child : children()) child->broadcast(message, value);
}

bool SceneObject::handles(std::string_view message) const {
    return std::ranges::any_of(m_components,
                               [&](const auto& component) { return component->handles(message); });
}

void SceneObject::beginConstruction() {
    constructing = this;
}

SceneObject& SceneObject::takeConstructing() {
    if (!constructing) throw std::logic_error("components are made with SceneObject::add");
    // Emptied on reading, so a component constructed without a beginConstruction() of its own
    // throws rather than joining the previous object.
    return *std::exchange(constructing, nullptr);
}

Component& SceneObject::attach(std::unique_ptr<Component> component, bool hasSteps) {
    // Stored before it wakes, so that awake() can already find it with get().
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_hasSteps = hasSteps;
    wake(added);
    announceActivity(added);
    return added;
}

std::vector<Component*> SceneObject::componentsBelow(Among among) const {
    std::vector<Component*> found;
    gatherComponents(among, found);
    return found;
}

void SceneObject::gatherComponents(Among among, std::vector<Component*>& found) const {
    if (among == Among::Active && !m_active) return;
    for (const auto& component : m_components) found.push_back(component.get());
    for (const auto& child : m_children) child->gatherComponents(among, found);
}

// Needs a parent. The caller becomes the owner, and m_parent is null by the time the old parent's
// components hear of the change.
std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto place = m_parent->m_children.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    m_parent->m_children.erase(place);
    std::exchange(m_parent, nullptr)->childrenChanged();
    return self;
}

void SceneObject::childrenChanged() {
    for (const auto& component : m_components) component->onChildrenChanged();
}

void SceneObject::markTreeDestroyed() {
    markDestroyed();
    for (const auto& component : m_components) component->markDestroyed();
    for (const auto& child : m_children) child->markTreeDestroyed();
}

/// All flags change before any step runs, and each step looks at the flag again, since steps may switch
/// objects.
void SceneObject::refreshActivity() {
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    // For a parent P and child C with a component each, the lists are P, C and C, P: awake() runs
    // from the top down, onEnable() and onDisable() from the bottom up.
    markActivity(!m_parent || m_parent->m_active, parentsFirst, childrenFirst);
    for (Component* component : parentsFirst) wake(*component);
    for (Component* component : childrenFirst) announceActivity(*component);
}

void SceneObject::markActivity(bool parentActive, std::vector<Component*>& parentsFirst,
                               std::vector<Component*>& childrenFirst) {
    // No change here means none below, since the children depend on this object only through
    // m_active.
    if (m_active == (m_on && parentActive)) return;
    m_active = !m_active;
    for (const auto& component : m_components) parentsFirst.push_back(component.get());
    for (const auto& child : m_children) child->markActivity(m_active, parentsFirst, childrenFirst);
    for (const auto& component : m_components) childrenFirst.push_back(component.get());
}

void SceneObject::wake(Component& component) {
    // m_awake is touched only when active, so awake() waits for the first activation and runs
    // once.
    if (component.isActive() && !std::exchange(component.m_awake, true)) component.awake();
}

void SceneObject::announceActivity(Component& component) {
    // Comes before the early return, so routines stop even on a component that was not enabled.
    if (!component.isActive()) component.stopAllRoutines();
    if (component.m_enabled == component.isActive()) return;

    // Recorded before the callbacks, so that one which switches the object again compares against
    // the new state.
    component.m_enabled = component.isActive();
    if (component.m_enabled) {
        component.scene().schedule(component);
        component.onEnable();
    } else {
        component.onDisable();
    }
}

}  // namespace ozm
