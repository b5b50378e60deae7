#pragma once

#include "live/broadcast/figure/Pose.hpp"

namespace ozm::figure {

enum class ActionKind {
    None,
    Drive,
    Loft,
    Placed,
    SideFoot,
    Flick,
    Poke,
    Block,
    Punt,
    Trap,
    Throw,
    Header,
    Tackle,
    Slide,
    Catch,
    Dive,
    Smother,
    Despair,
};

/// Something that a footballer does on top of how he moves.
struct Action {
    ActionKind kind = ActionKind::None;
    /// Seconds since he met the ball; negative before.
    float time = 0;
    bool leftFooted = false;
    /// Degrees to his right.
    float direction = 0;
    /// The height of the ball when he meets it.
    float height = 0;
    /// Where the ball is, in his own space, until he meets it; afterwards, where he met it.
    Vec3 ball{};
};

/// How far over the ground a leap must carry him, by now, to meet a ball that is not at `expected`.
Vec3 leapTowardsBall(const Action& action, Vec3 expected);

/// `moving`, with as much of the action laid over it as its clock calls for. `speed` is his pace ahead.
Pose perform(const Action& action, const Pose& moving, float speed);

}  // namespace ozm::figure
