#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/SceneObject.hpp"

namespace ozm {

[[noreturn]] void throwMissingComponent(const SceneObject& object, const std::type_info& type);

/// The object itself or its component of type T, which must exist.
template <class T>
T& require(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        T* component = object.get<T>();
        if (!component) throwMissingComponent(object, typeid(T));
        return *component;
    }
}

/// A descendant that must exist. It converts to a handle of the object or of one of its components.
class Part {
public:
    Part(SceneObject& root, std::string_view path);

    template <class T>
    T& as() const {
        return require<T>(m_object);
    }

    template <class T>
    operator Handle<T>() const {
        return as<T>();
    }

private:
    SceneObject& m_object;
};

/// One or more descendants with a common name. They convert to a vector of handles.
class Parts {
public:
    Parts(SceneObject& root, std::string_view stem);

    template <class T>
    operator std::vector<Handle<T>>() const {
        std::vector<Handle<T>> handles;
        for (SceneObject* object : m_objects) handles.emplace_back(require<T>(*object));
        return handles;
    }

private:
    std::vector<SceneObject*> m_objects;
};

}  // namespace ozm
