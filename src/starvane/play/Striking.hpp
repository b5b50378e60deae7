#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// How the ball is met, which decides how true it flies.
enum class Contact { Controlled, FirstTime, Head, DeadBall };

/// Sends the ball on its way, as near to what the player means as his skill and the pressure allow.
void strike(World& world, Player& player, const Kick& kick, Contact contact);

/// How far astray a keeper's kicks and throws go, in radians: as his kicking allows, and ever further for one
/// far below the match at it.
float keepersError(const Player& keeper);

/// The leg's swing for a kick that meets the ball in `seconds`.
Action kickAction(const Player& player, const Kick& kick, Contact contact, float seconds);

/// The foot on the side of a point, as the animation fields give it; his better foot for one straight ahead.
float footFor(const Player& player, Vec point);

}  // namespace ozm::starvane
