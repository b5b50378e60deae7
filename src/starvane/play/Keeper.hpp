#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// How much further off his line a keeper stands for balls into his box: only one gifted in the air comes.
float commandOfTheBox(const Player& keeper);

/// Where a keeper stands for a ball at this point; both in his side's view.
Vec keeperPlace(Vec ball, const Player& keeper);

/// Tells the keeper where to stand: on the line from his goal to the ball, or out to meet a player who is
/// through.
void planKeeper(World& world, Team& team);

/// One tick of a keeper's reflexes: he dives for shots and at the carrier's feet.
void playKeeper(World& world, Team& team);

/// The keeper has come for a free ball and has it within reach: he catches or punches it.
void claim(World& world, Player& keeper);

/// The ball hits the keeper before he can move.
void saveWithBody(World& world, Player& keeper);

}  // namespace ozm::starvane
