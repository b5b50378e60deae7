#pragma once

#include "starvane/world/World.hpp"

// What the players do while there is no ball to play for.

namespace ozm::starvane {

/// How a goal is celebrated, as sGameState::iCelemonyType gives it.
enum class Celebration { Joy, HurryBack };

/// Sends the scorer off to celebrate, and the beaten side back to its half.
void beginCelebration(World& world, Player& scorer, Celebration kind);
/// One tick of it: his nearest team-mates run after the scorer.
void followScorer(World& world, const Player& scorer);

/// Everybody pulls up at the whistle.
void easeOff(World& world);
/// Everybody makes for the tunnel.
void walkOff(World& world);

}  // namespace ozm::starvane
