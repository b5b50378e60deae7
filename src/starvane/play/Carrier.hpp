#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// One tick of the player who has the ball at his feet: he runs with it, winds up, or strikes.
void playCarrier(World& world);

/// Moves the ball along with its carrier for one tick.
void carryBall(World& world);

}  // namespace ozm::starvane
