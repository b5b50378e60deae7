#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// The worth of shooting now, by the range, the angle and the bodies in the way.
float shotWorth(const World& world, const Player& shooter);

/// A shot for a corner of the goal, usually the one that the keeper has left more open.
Kick aimShot(World& world, const Player& shooter);
Kick aimHeader(World& world, const Player& shooter);
/// A shot that clears the wall and dips under the bar.
Kick aimFreeKick(World& world, const Player& shooter);

}  // namespace ozm::starvane
