#pragma once

#include "live/broadcast/figure/Action.hpp"

/// The key poses of a goalkeeper's actions, all made towards the right.
namespace ozm::figure::moves {

/// Stooping, upright or leaping, by the ball's height.
Pose catchStanding(const Action& action);
/// Flat out to the side; for a ball that comes straight at him, a leap or a stoop.
Pose dive(const Action& action);
/// Down at an attacker's feet.
Pose smother(const Action& action);
Pose despair(const Action& action, const Pose& moving);

}  // namespace ozm::figure::moves
