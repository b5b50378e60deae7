#pragma once

#include "live/broadcast/figure/Action.hpp"

/// The key poses of each action, all made with the right foot or towards the right.
namespace ozm::figure::moves {

Pose kick(const Action& action, float speed);
/// A leg stuck out to tackle or block.
Pose lunge(const Action& action, float speed);
/// With the foot, the thigh or the chest, by the ball's height.
Pose trap(const Action& action, float speed);
Pose throwOverhead(const Action& action, const Pose& moving);
Pose header(const Action& action);
Pose slide(const Action& action);

}  // namespace ozm::figure::moves
