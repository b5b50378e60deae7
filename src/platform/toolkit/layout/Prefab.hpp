#pragma once

#include "platform/scene/Component.hpp"

namespace ozm {

struct LayoutNode;

/// A <prefab> of a layout: an element that is built only on request, any number of times.
class Prefab : public Component {
public:
    explicit Prefab(const LayoutNode& node) : m_node(node) {}

    /// Builds a copy as the last child of `parent`.
    SceneObject& instantiate(SceneObject& parent) const;

    /// The same, yielding the copy's component of type T.
    template <class T>
    T& instantiate(SceneObject& parent) const {
        return require<T>(instantiate(parent));
    }

private:
    const LayoutNode& m_node;
};

}  // namespace ozm
