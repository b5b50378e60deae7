#pragma once

#include "starvane/world/World.hpp"

// How players weigh what they might do. Every worth is a rough chance that the move ends in a goal.

namespace ozm::starvane {

/// How far from his centre a player can play the ball.
inline constexpr float kReach = 0.85f;

/// The chance that an unhindered shot scores from a point in the attackers' view.
float shotChance(Vec seen);
/// The worth of having the ball at a point in the attackers' view.
float threat(Vec seen);
/// The worth to a player of getting the ball to a point, by the room there and by the side that he favours.
float worthOfReaching(const World& world, const Player& player, Vec point);
/// What keeping the ball is worth to the side of the player on it, as far as he counts it when he might lose
/// it: one who reads the game, passes and controls the ball well knows that a ball kept now is a chance
/// later.
float worthOfTheBall(const World& world, const Player& player);
/// The worth to the player on the ball of a move that succeeds with `chance` and otherwise loses the ball
/// near `point`.
float gamble(const World& world, const Player& player, Vec point, float chance, float worth);

/// How far off a player's reading of the chance that a move of his comes off may be, as a deviation.
float misreading(const Player& player);

/// The seconds before a player responds to an opponent's kick.
float reactionTime(const Player& player);
/// When a runner sets off for a ball into space that is meant for him, as a match time: as soon as the
/// carrier shapes to play it, or for a mover far below the match only once he has stood and watched it go.
float setsOffAt(const World& world, const Player& runner);
/// The chance that a pass from `from` reaches its receiver.
float passChance(const World& world, Vec from, const Kick& pass);

}  // namespace ozm::starvane
