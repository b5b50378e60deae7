/*
 * Turns a snapshot of a player's motion into one pose by stacking layers, each laid over the
 * result of the last. The standing pose goes into the gait, then come dribbling, a held ball, the
 * gaze and celebrations. The fading action and the current one go on top by their shares, so they
 * can cover all the rest. No state is kept here between calls.
 */
#include "live/broadcast/figure/Motion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "live/broadcast/figure/Gait.hpp"

namespace ozm::figure {
namespace {

constexpr Vec3 kOnHip{0.02f, -0.41f, 0.02f};

constexpr std::array<Pose, 4> kIdles{{
    {},
    {.hips{0.035f, 0.905f, 0}, .pelvisTurn{0, 4, 4}, .chestTurn{0, -4, -6}},
    {.chestTurn{-2, 0, 0}, .rightHand = kOnHip, .leftHand = kOnHip},
    {.hips{-0.03f, 0.89f, 0}, .pelvisTurn{5, -4, -3}, .chestTurn{3, 4, 4}, .rightHand{0.09f, -0.52f, 0.14f}},
}};

// The head tilts back 22 degrees against a forward lean of 20 + 6, so he still looks nearly level.
constexpr Pose kCrouched{.hips{0, 0.78f, -0.05f},
                         .pelvisTurn{20, 0, 0},
                         .chestTurn{6, 0, 0},
                         .headTurn{-22, 0, 0},
                         .rightFoot{{0.24f, kAnkleHeight, 0.03f}},
                         .leftFoot{{-0.24f, kAnkleHeight, -0.03f}},
                         .rightHand{0.2f, -0.36f, 0.28f},
                         .leftHand{0.2f, -0.36f, 0.28f}};

Pose standing(const Motion& motion, float speed) {
    // Stopping at 2.999 keeps first + 1 inside the table even for a variation of 3. A variation of
    // 2.4 gives 60% of idle 2 and 40% of idle 3.
    const float variation = std::clamp(motion.idleVariation, 0.0f, kIdles.size() - 1.001f);
    const auto first = static_cast<std::size_t>(variation);
    Pose pose = mix(mix(kIdles[first], kIdles[first + 1], variation - first), {}, ramp(speed, 0.1f, 0.7f));
    pose = mix(pose, kCrouched, motion.crouching * ramp(speed, 5, 2));
    const float breath = std::sin(motion.time * 2.2f);
    pose.chestTurn.x += 1.2f * breath;
    pose.hips.y += 0.003f * breath;
    return pose;
}

void setHands(Pose& pose, Vec3 right, Vec3 left, float share) {
    pose.rightHand = glm::mix(pose.rightHand, right, share);
    pose.leftHand = glm::mix(pose.leftHand, left, share);
}

void dribble(Pose& pose, const Motion& motion) {
    // One full sine as the feint runs down from 0.6 to 0: furthest left at 0.45, furthest right at
    // 0.15, and no sway at either end, so it starts and stops without a jerk.
    const float sway = std::sin(glm::radians(360 * motion.feint / kFeintSeconds));
    pose.hips += Vec3{0.1f * sway, -0.03f, 0} * motion.dribbling;
    pose.chestTurn += Vec3{8, 14 * sway, -14 * sway} * motion.dribbling;
    pose.headTurn.x += 12 * motion.dribbling;
    pose.rightHand.x += 0.1f * motion.dribbling;
    pose.leftHand.x += 0.1f * motion.dribbling;
}

Pose jumpingForJoy(Pose pose, float time) {
    const float beat = std::sin(time * 7);
    const float hop = 0.24f * std::max(beat, 0.0f);
    // In the lower half of the beat the hips sink while the feet stay down, which bends the knees
    // between hops.
    pose.hips.y += hop + 0.1f * std::min(beat, 0.0f);
    for (FootPose* foot : {&pose.rightFoot, &pose.leftFoot}) {
        foot->ankle.y += hop;
        foot->pitch += 150 * hop;
    }
    pose.chestTurn.x = -10;
    pose.headTurn = {-8, 0, 0};
    pose.rightHand = pose.leftHand = {0.22f, 0.42f + 0.12f * beat, 0.12f};
    return pose;
}

Pose punchingTheAir(Pose pose, float time) {
    pose.chestTurn.x -= 6;
    pose.rightHand = {0.12f, 0.42f + 0.14f * std::sin(time * 9), 0.16f};
    return pose;
}

Pose flying(Pose pose, float time) {
    pose.chestTurn += Vec3{-12, -pose.chestTurn.y * 0.6f, 13 * std::sin(time * 2.4f)};
    pose.headTurn = {-6, 0, 0};
    pose.rightHand = pose.leftHand = {0.58f, 0.1f, -0.06f};
    return pose;
}

Pose celebrated(const Pose& pose, const Motion& motion) {
    const Pose walking = punchingTheAir(pose, motion.time);
    // Both branches give plain punching at 1, so the pose does not jump there; 1.5 is half
    // punching, half flying.
    const Pose own = motion.celebration < 1
                         ? mix(jumpingForJoy(pose, motion.time), walking, motion.celebration)
                         : mix(walking, flying(pose, motion.time), motion.celebration - 1);
    return mix(mix(pose, walking, motion.cheering), own, motion.celebrating);
}

// A bearing of 100 degrees is cut to 75, of which the head takes 56 and the chest 19. The turn is
// gone by 170, before the bearing changes sign at 180, where the head would otherwise whip from
// one side to the other.
void look(Pose& pose, Vec3 point, float share) {
    constexpr float kEyeHeight = 1.65f;
    const float bearing = glm::degrees(std::atan2(point.x, point.z));
    const float dip = glm::degrees(std::atan2(kEyeHeight - point.y, glm::length(Vec2{point.x, point.z})));
    // He does not try to see what is right behind him.
    const float turn = std::clamp(bearing, -75.0f, 75.0f) * ramp(std::abs(bearing), 170, 120) * share;
    pose.headTurn += Vec3{std::clamp(dip, -30.0f, 30.0f) * share, turn * 0.75f, 0};
    pose.chestTurn.y += turn * 0.25f;
}

}  // namespace

Pose poseOf(Motion motion, float ago) {
    const Gait gait(motion.velocity);
    // Going back in time moves both action clocks too; the phase counts strides, so it goes back
    // by the cadence times `ago`.
    motion.time -= ago;
    motion.action.time -= ago;
    motion.previous.time -= ago;

    Pose pose =
        gait.pose(standing(motion, glm::length(motion.velocity)), motion.phase - ago * gait.cadence());
    dribble(pose, motion);
    setHands(pose, {-0.06f, -0.24f, 0.3f}, {-0.06f, -0.24f, 0.3f}, motion.holdingBall);
    look(pose, motion.lookPoint, motion.looking);
    pose = celebrated(pose, motion);
    if (motion.previousShare > 0) {
        pose = mix(pose, perform(motion.previous, pose, motion.velocity.y), motion.previousShare);
    }
    // The current action is mixed over the fading one, not over the bare gait, so the two
    // cross-fade.
    return mix(pose, perform(motion.action, pose, motion.velocity.y), motion.actionShare);
}

}  // namespace ozm::figure
