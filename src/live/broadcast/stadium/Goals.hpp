#pragma once

#include "platform/scene/SceneObject.hpp"

namespace ozm::stadium {

/// Puts up both goals with their nets.
void addGoals(SceneObject& parent);
void addCornerFlags(SceneObject& parent);

}  // namespace ozm::stadium
