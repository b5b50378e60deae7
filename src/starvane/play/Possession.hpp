#pragma once

#include "starvane/world/World.hpp"

// The ball changes hands only here, so this is also where passes, offside and assists are accounted for.

namespace ozm::starvane {

/// Books a player's deliberate touch of a free ball. False if he was offside, which stops play.
bool bookTouch(World& world, Player& player);

/// The player now has the ball.
void takeControl(World& world, Player& player, Grip grip);

/// The ball has just left the player as `kick` describes.
void beginFlight(World& world, Player& sender, const Kick& kick);

/// The ball comes off the player without his controlling it.
void deflect(World& world, Player& player, Vec velocity, float rise);

/// Counts the shot under way, if there is one, as on target.
void bookShotOnTarget(World& world);

/// Nobody is offside until the ball is next played.
void clearOffside(World& world);

}  // namespace ozm::starvane
