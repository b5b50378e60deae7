#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// Tells the outfield players of the side without the ball where to go: one presses, the others keep the
/// block and mark whoever comes into their part of it.
void planDefence(World& world, Team& team);

}  // namespace ozm::starvane
