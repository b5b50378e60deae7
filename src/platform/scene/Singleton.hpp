#pragma once

#include "platform/base/TypeName.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

/// The base of a manager of which the scene holds one. It goes with its scene. Main thread only.
template <class T>
class Singleton : public Component {
public:
    /// The active T of the scene, or else a new one on an object named after the type.
    static T& inst() {
        Scene& scene = Scene::current();
        Component* instance = scene.singletonSlot(typeid(T));
        if (!instance) {
            instance = scene.root().getInChildren<T>();
            if (!instance) instance = &scene.root().addChild(typeName(typeid(T))).add<T>();
            scene.singletonSlot(typeid(T)) = instance;
        }
        return static_cast<T&>(*instance);
    }
};

}  // namespace ozm
