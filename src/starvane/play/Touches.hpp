#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// Lets a player who is within reach of the free ball play it: trap, head, volley, block or catch it.
/// Those whom it is about to reach begin the movement.
void touchFreeBall(World& world);

}  // namespace ozm::starvane
