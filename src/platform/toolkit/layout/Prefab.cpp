/*
 * Builds a new object from the stored element through the scene's Layouts service.
 */
#include "platform/toolkit/layout/Prefab.hpp"

#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {

SceneObject& Prefab::instantiate(SceneObject& parent) const {
    return scene().service<Layouts>().instantiate(m_node, parent);
}

}  // namespace ozm
