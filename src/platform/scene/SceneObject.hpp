#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Message.hpp"

namespace ozm {

class Component;
class Scene;

/// A node of the scene's tree: a name, a transform, ordered children and components.
class SceneObject final : public Tracked {
public:
    SceneObject(Scene& scene, SceneObject* parent, std::string name, bool on);
    ~SceneObject();

    /// Relative to the parent. For a widget it is the offset from the place that layout gave it.
    Vec3 position{0};
    Vec3 scale{1};
    /// Degrees about z, then x, then y. The interface uses only z.
    Vec3 rotation{0};
    /// Where layout put the object, relative to the parent's centre.
    Vec2 layoutPlace{0};
    /// The widget among its components, which drawing and layout look up too often to search for it.
    Component* widget = nullptr;

    Scene& scene() const { return m_scene; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string path() const;

    /// The object's own flag.
    bool isSwitchedOn() const { return m_on; }
    /// Switched on, and all its ancestors too.
    bool isActive() const { return m_active; }
    /// Runs the wake-up, activation or deactivation steps at once, descendants included.
    void setActive(bool on);

    SceneObject* parent() const { return m_parent; }
    SceneObject& addChild(std::string name, bool on = true);
    /// Makes the object the last child of another. Its local transform stays.
    void setParent(SceneObject& parent);
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// Makes it the last child, which is drawn on top.
    void moveToFront();

    std::size_t childCount() const { return m_children.size(); }
    SceneObject& childAt(std::size_t index) const { return *m_children.at(index); }
    /// A copy, so that the caller may add, move and destroy children while it walks them.
    std::vector<SceneObject*> children() const;
    /// The first direct child of that name, hidden or not.
    SceneObject* child(std::string_view name) const;
    /// The nearest descendant of that name, hidden or not; "a/b" looks for b below a.
    SceneObject* find(std::string_view path) const;
    /// True for the object itself and for its descendants.
    bool contains(const SceneObject& other) const;

    /// Destroys the object at the end of the frame.
    void destroy();
    /// Hides it, takes it out of the tree and empties its handles now. Its own code may call this.
    void destroyNow();

    /// Constructs a component on this object; defined in Component.hpp.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    template <class T>
    T* get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On the object itself, else on its nearest ancestor that has one.
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !m_parent ? own : m_parent->getInParents<T>();
    }

    enum class Among { Active, All };

    /// On the object and its descendants, in the order of the tree.
    template <class T>
    std::vector<T*> getAll(Among among = Among::Active) const {
        std::vector<T*> matches;
        for (Component* component : componentsBelow(among)) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* getInChildren(Among among = Among::Active) const {
        const std::vector<T*> matches = getAll<T>(among);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Calls the handler of every component that has one, if the object is active. True when one did.
    bool send(std::string_view message, const MessageValue& value = {});
    /// Sends to the object and to all its active descendants.
    void broadcast(std::string_view message, const MessageValue& value = {});
    bool handles(std::string_view message) const;

private:
    friend class Component;

    void beginConstruction();
    static SceneObject& takeConstructing();
    Component& attach(std::unique_ptr<Component> component, bool hasSteps);

    std::vector<Component*> componentsBelow(Among among) const;
    void gatherComponents(Among among, std::vector<Component*>& found) const;
    std::unique_ptr<SceneObject> detach();
    void childrenChanged();
    void markTreeDestroyed();

    void refreshActivity();
    void markActivity(bool parentActive, std::vector<Component*>& parentsFirst,
                      std::vector<Component*>& childrenFirst);
    static void wake(Component& component);
    static void announceActivity(Component& component);

    Scene& m_scene;
    SceneObject* m_parent;
    std::string m_name;
    bool m_on;
    bool m_active;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace ozm
