/*
 * Checks the figure's poses without a scene or a match. Each test describes a motion, has poseOf
 * turn it into a pose and rig::solve into a skeleton, and then measures joints against the ground,
 * the ball or the previous pose. The distances allowed are small tolerances around contact, not
 * exact positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "live/broadcast/figure/Gait.hpp"
#include "live/broadcast/figure/Motion.hpp"
#include "live/broadcast/figure/Rig.hpp"
#include "starvane/Starvane.hpp"

namespace ozm::figure {
namespace {

// A share of 1 leaves the action at full weight over the gait, and the action's own ball is the
// target that the limbs are solved for.
three::Skeleton posed(const Action& action, Vec2 velocity = {}) {
    return rig::solve(poseOf({.velocity = velocity, .action = action, .actionShare = 1}), action.ball);
}

TEST(Figure, AFootOnTheGroundDoesNotSkate) {
    constexpr float kTick = 0.002f;
    for (const Vec2 velocity : {Vec2{0, 1.2f}, {0, 3.5f}, {0, 9}, {2, 0}, {0, -2.5f}, {-2, 2}}) {
        // The solved pose stays in place, so the distance travelled is added to give the ankle's
        // position over the ground. A planted foot must then stay at one point.
        const auto ankleAt = [&](float time) {
            const Motion motion{.velocity = velocity, .phase = time * Gait(velocity).cadence()};
            return rig::solve(poseOf(motion), {}).position(rig::RightFoot) +
                   Vec3{velocity.x, 0, velocity.y} * time;
        };
        // The right foot lands at time 0.
        const Vec3 landed = ankleAt(0);
        float time = 0;
        for (; time < 1 && ankleAt(time).y < kAnkleHeight + 0.012f; time += kTick) {
            EXPECT_LT(glm::distance(ankleAt(time), landed), 0.04f)
                << velocity.x << "," << velocity.y << " at " << time;
        }
        // The loop above ends as soon as the ankle rises. Without this check a foot that never
        // stayed down would pass with hardly anything measured.
        EXPECT_GT(time, 0.04f) << "it never came down at " << velocity.x << "," << velocity.y;
    }
}

TEST(Figure, EveryKickMeetsTheBallWithTheRightBoot) {
    using enum ActionKind;
    for (const ActionKind kind : {Drive, Loft, Placed, SideFoot, Flick, Poke, Punt, Trap}) {
        for (const Vec3 ball :
             {Vec3{0, 0.15f, starvane::kKickReach}, {0.3f, 0.15f, 0.7f}, {-0.2f, 0.4f, 0.4f}}) {
            for (const bool left : {false, true}) {
                const rig::Joint foot = left ? rig::LeftFoot : rig::RightFoot;
                const three::Skeleton body =
                    posed({.kind = kind, .leftFooted = left, .height = ball.y, .ball = ball}, {0, 4});
                // Takes a point 0.08 ahead of the resting foot and carries it with the pose. It
                // may be at most 0.06 from the ball's surface.
                const Vec3 instep = body.carry(foot, rig::kRest[foot].position + Vec3{0, 0, 0.08f});
                EXPECT_LT(glm::distance(instep, ball), starvane::kBallRadius + 0.06f)
                    << static_cast<int>(kind);
            }
        }
    }
}

TEST(Figure, AKeeperGetsHisHandsToTheBall) {
    for (const Action save :
         {Action{.kind = ActionKind::Dive, .direction = 90, .height = 0.2f, .ball{1, 0.2f, 0.2f}},
          {.kind = ActionKind::Dive, .direction = -80, .height = 2, .ball{-0.9f, 2, 0.2f}},
          {.kind = ActionKind::Catch, .height = 0.3f, .ball{0, 0.3f, 0.5f}},
          {.kind = ActionKind::Catch, .height = 2.7f, .ball{0, 2.7f, 0.3f}}}) {
        const three::Skeleton body = posed(save);
        // The ball is compared with the midpoint between the palms, so one hand reaching it alone
        // is not enough.
        EXPECT_LT(glm::distance((rig::palm(body, 1) + rig::palm(body, -1)) / 2.0f, save.ball), 0.25f)
            << save.height;
    }
}

TEST(Figure, NoActionJerksOrBreaksTheBody) {
    constexpr float kTick = 0.001f;
    constexpr float kFastestLimb = 60;
    // Starts at 1 and goes by number up to Despair, so an action numbered after it would not be
    // covered.
    for (int kind = 1; kind <= static_cast<int>(ActionKind::Despair); ++kind) {
        Action action{static_cast<ActionKind>(kind), -1, false, 70, 1.6f, {0.3f, 1, 0.5f}};
        for (three::Skeleton before = posed(action, {0, 3}); action.time < 1.2f;) {
            action.time += kTick;
            const three::Skeleton now = posed(action, {0, 3});
            for (int joint = 0; joint < rig::JointCount; ++joint) {
                // Distance over tick is a speed: at most 0.06 units in 0.001 seconds. A position
                // that is not a number fails too, since its comparison is false.
                ASSERT_LT(glm::distance(now.position(joint), before.position(joint)) / kTick, kFastestLimb)
                    << "action " << kind << ", joint " << joint << " at " << action.time;
            }
            before = now;
        }
    }
}

}  // namespace
}  // namespace ozm::figure
