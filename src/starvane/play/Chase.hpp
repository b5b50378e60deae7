#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// A ball above this is headed, not trapped.
inline constexpr float kHighestTrap = 1.5f;

/// Sends the best-placed player of each side to meet a free ball.
void planChase(World& world);

/// Whether a player would head a high ball at this point rather than wait for it to drop.
bool wouldHead(const World& world, const Player& player, Vec point);

}  // namespace ozm::starvane
