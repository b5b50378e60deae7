#pragma once

#include "platform/scene/SceneObject.hpp"

namespace ozm::stadium {

/// Puts up the scrolling advertising boards on all four sides.
void addBoards(SceneObject& parent);

}  // namespace ozm::stadium
