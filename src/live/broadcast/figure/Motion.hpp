#pragma once

#include "live/broadcast/figure/Action.hpp"

namespace ozm::figure {

/// All that a footballer's pose depends on. It is cheap to keep up to date; the pose itself is worked out
/// only for a figure that is drawn. Shares run from 0 to 1, and places are in his own space.
struct Motion {
    /// Seconds of animation so far.
    float time = 0;
    Vec2 velocity{};
    /// Strides taken.
    float phase = 0;

    /// Which of the four ways of standing about, 0 to 3, blending between neighbours.
    float idleVariation = 0;
    float crouching = 0;
    float dribbling = 0;
    float holdingBall = 0;
    /// Seconds left of a dribbler's feint.
    float feint = 0;

    /// The scorer's own celebration: 0 on the spot, 1 at a walk, 2 at a run.
    float celebration = 0;
    float celebrating = 0;
    /// His team-mates only wave.
    float cheering = 0;

    /// The action that is fading out, under the one that is fading in.
    Action previous;
    float previousShare = 0;
    Action action;
    float actionShare = 0;

    Vec3 lookPoint{0, 0, 1};
    float looking = 0;
};

inline constexpr float kFeintSeconds = 0.6f;

/// The pose `ago` seconds before the motion's time.
Pose poseOf(Motion motion, float ago = 0);

}  // namespace ozm::figure
