#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// Tells the outfield players of the side in possession, other than the carrier, where to go: they keep the
/// shape, look for space in it, overlap and run in behind.
void planAttack(World& world, Team& team);

}  // namespace ozm::starvane
