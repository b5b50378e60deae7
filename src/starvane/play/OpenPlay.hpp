#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// One tick of what the players decide and do with the ball in play, after they and the ball have moved.
void playOn(World& world);

/// Moves the players and the ball by one tick, whether or not the ball is in play.
void moveAll(World& world);

}  // namespace ozm::starvane
