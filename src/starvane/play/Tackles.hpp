#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// One tick of the challenges on the carrier: a defender close enough may go in, and one who has gone in wins
/// the ball, is beaten or fouls.
void playTackles(World& world);

/// Stops play for a foul.
void commitFoul(World& world, Player& offender, Player& victim, eNotiFoulKind kind);

}  // namespace ozm::starvane
