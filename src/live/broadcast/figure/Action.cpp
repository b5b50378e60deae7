#include "live/broadcast/figure/Action.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "live/broadcast/figure/KeeperMoves.hpp"
#include "live/broadcast/figure/OutfieldMoves.hpp"

namespace ozm::figure {
namespace {

/// When an action starts to show, has taken over, starts to let go, and is over.
struct Timing {
    float start;
    float full;
    float release;
    float end;
};

Timing timingOf(ActionKind kind) {
    switch (kind) {
        case ActionKind::Trap: return {-0.25f, -0.08f, 0.08f, 0.25f};
        case ActionKind::Throw: return {-1, -0.5f, 0.25f, 0.45f};
        case ActionKind::Header: return {-0.36f, -0.24f, 0.3f, 0.45f};
        case ActionKind::Catch: return {-0.4f, -0.2f, 0.4f, 0.6f};
        case ActionKind::Slide:
        case ActionKind::Dive:
        case ActionKind::Smother: return {-0.42f, -0.28f, 0.75f, 0.98f};
        case ActionKind::Despair: return {0, 0.5f, 2.6f, 3.2f};
        default: return {-0.32f, -0.18f, 0.17f, 0.36f};
    }
}

/// Moves are written for the right foot, or for a ball on the right.
bool goesLeft(const Action& action) {
    switch (action.kind) {
        case ActionKind::Tackle:
        case ActionKind::Slide:
        case ActionKind::Header:
        case ActionKind::Dive:
        case ActionKind::Smother: return action.direction < 0;
        default: return action.leftFooted;
    }
}

Pose rightHandedPose(const Action& action, const Pose& moving, float speed) {
    switch (action.kind) {
        case ActionKind::None: return moving;
        case ActionKind::Drive:
        case ActionKind::Loft:
        case ActionKind::Placed:
        case ActionKind::SideFoot:
        case ActionKind::Flick:
        case ActionKind::Poke:
        case ActionKind::Punt: return moves::kick(action, speed);
        case ActionKind::Block:
        case ActionKind::Tackle: return moves::lunge(action, speed);
        case ActionKind::Trap: return moves::trap(action, speed);
        case ActionKind::Throw: return moves::throwOverhead(action, moving);
        case ActionKind::Header: return moves::header(action);
        case ActionKind::Slide: return moves::slide(action);
        case ActionKind::Catch: return moves::catchStanding(action);
        case ActionKind::Dive: return moves::dive(action);
        case ActionKind::Smother: return moves::smother(action);
        case ActionKind::Despair: return moves::despair(action, moving);
    }
    return moving;
}

}  // namespace

Vec3 leapTowardsBall(const Action& action, Vec3 expected) {
    constexpr float kLongestLeap = 0.8f;
    const Vec3 gap = (action.ball - expected) * Vec3{1, 0, 1};
    const float share = ramp(action.time, -0.3f, 0) * ramp(action.time, 0.6f, 0.1f);
    return gap * (share * kLongestLeap / std::max(glm::length(gap), kLongestLeap));
}

Pose perform(const Action& action, const Pose& moving, float speed) {
    const Timing timing = timingOf(action.kind);
    const float share =
        ramp(action.time, timing.start, timing.full) * ramp(action.time, timing.end, timing.release);
    if (action.kind == ActionKind::None || share <= 0) return moving;
    if (!goesLeft(action)) return mix(moving, rightHandedPose(action, moving, speed), share);

    Action flipped = action;
    flipped.direction = -action.direction;
    flipped.ball.x = -action.ball.x;
    return mix(moving, mirrored(rightHandedPose(flipped, mirrored(moving), speed)), share);
}

}  // namespace ozm::figure
