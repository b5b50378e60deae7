#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/Random.hpp"
#include "platform/scene/Clock.hpp"
#include "platform/scene/Component.hpp"

namespace ozm {

class Input;
class Routines;
class Tweens;

inline constexpr float kScreenWidth = 1280;
inline constexpr float kDefaultScreenHeight = 720;
/// Screen units in one interface world unit.
inline constexpr float kUnitsPerWorldUnit = 360;

/// The screen for a window of that width over height: at least 1280 wide and 720 high, so that a wide
/// window widens it and a narrow one makes it higher.
Vec2 screenSizeOf(float aspect);

/// The running game: the tree of objects, the clock, the input and the services. It needs no window.
class Scene {
public:
    /// The new scene becomes the current one.
    Scene();
    ~Scene();

    /// The scene that singletons live in.
    static Scene& current();
    void makeCurrent();

    /// One frame: due fixed steps; input; first-frame and per-frame steps; routines; late steps; tweens;
    /// the frame-end steps (layout); destruction.
    void step(float deltaTime = kFrameTime);
    /// Adds a step that runs after the tweens of every frame.
    void atFrameEnd(std::function<void()> step) { m_frameEndSteps.push_back(std::move(step)); }

    SceneObject& root() const { return *m_root; }
    /// Every active component of a type, in the order of the tree.
    template <class T>
    std::vector<T*> findAll() const {
        return m_root->getAll<T>();
    }

    Clock& clock() { return m_clock; }
    float time() const { return static_cast<float>(m_clock.time); }
    float deltaTime() const { return m_clock.deltaTime; }
    Random& random() { return m_random; }
    Input& input() const { return *m_input; }
    Routines& routines() const { return *m_routines; }
    Tweens& tweens() const { return *m_tweens; }

    /// 1280 by 720 units, widened or made higher to the window's proportions.
    Vec2 screenSize() const { return m_screenSize; }
    void setWindowSize(int width, int height);

    /// The folder of the player's local files.
    const std::string& dataFolder() const { return m_dataFolder; }
    void setDataFolder(std::string folder) { m_dataFolder = std::move(folder); }

    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    /// Offers a service under the type T, in place of an earlier one. Services outlive all objects.
    template <class T>
    T& provide(std::shared_ptr<T> service) {
        m_services.push_back({&typeid(T), service});
        return *service;
    }
    template <class T>
    T* findService() const {
        return static_cast<T*>(findService(typeid(T)));
    }
    /// The service, which must have been provided.
    template <class T>
    T& service() const {
        return *static_cast<T*>(requireService(typeid(T)));
    }

    /// Where Singleton keeps the instance of a type.
    Handle<Component>& singletonSlot(const std::type_info& type);
    /// The object that takes a message meant for whoever handles it: the nearest at or above `sender`, else a
    /// singleton.
    SceneObject* receiverOf(std::string_view message, SceneObject& sender) const;

private:
    friend class SceneObject;

    struct Service {
        const std::type_info* type;
        std::shared_ptr<void> instance;
    };
    struct SingletonSlot {
        const std::type_info* type;
        Handle<Component> instance;
    };

    void* findService(const std::type_info& type) const;
    void* requireService(const std::type_info& type) const;

    void schedule(Component& component);
    void destroyAtFrameEnd(SceneObject& object) { m_doomed.emplace_back(object); }
    void freeAtFrameEnd(std::unique_ptr<SceneObject> object) { m_destroyed.push_back(std::move(object)); }

    void runFixedSteps(float deltaTime);
    void runFirstFrameSteps();
    void runSteps(void (Component::*step)());
    void endFrame();

    Clock m_clock;
    double m_fixedTimeDue = 0;
    Random m_random;
    Vec2 m_screenSize{kScreenWidth, kDefaultScreenHeight};
    std::string m_dataFolder;
    bool m_quitRequested = false;

    std::vector<Service> m_services;
    std::vector<SingletonSlot> m_singletons;
    std::vector<std::function<void()>> m_frameEndSteps;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Routines> m_routines;
    std::unique_ptr<Tweens> m_tweens;

    std::unique_ptr<SceneObject> m_root;
    std::vector<Component*> m_scheduled;
    std::vector<Handle<SceneObject>> m_doomed;
    std::vector<std::unique_ptr<SceneObject>> m_destroyed;
};

}  // namespace ozm
