/*
 * Gives the goalkeeper's pose at a moment of a save, a smother or his despair after it. Saves are
 * short lists of key poses in which time 0 is the meeting with the ball, negative times are the
 * approach, and the rest is landing and recovery. The height and direction of the ball shape the
 * keys, and a dive fades into a standing catch when the ball is near his line. Nothing is
 * remembered between calls, so a pose depends on the arguments alone.
 */
#include "live/broadcast/figure/KeeperMoves.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "live/broadcast/figure/Rig.hpp"

namespace ozm::figure::moves {
namespace {

// One vector serves both hands here, and in the key poses below.
constexpr Vec3 kOverhead{-0.06f, 0.56f, 0.14f};
constexpr Vec3 kHugging{-0.07f, -0.2f, 0.26f};

constexpr Pose kSet{.hips{0, 0.74f, -0.05f},
                    .pelvisTurn{24, 0, 0},
                    .headTurn{-22, 0, 0},
                    .rightFoot{{0.27f, kAnkleHeight, 0}},
                    .leftFoot{{-0.27f, kAnkleHeight, 0}},
                    .rightHand{0.16f, -0.28f, 0.34f},
                    .leftHand{0.16f, -0.28f, 0.34f}};

constexpr Pose kGettingUp{.hips{0.05f, 0.48f, 0},
                          .pelvisTurn{30, 0, -18},
                          .chestTurn{14, 0, 0},
                          .rightFoot{{0.08f, 0.12f, -0.36f}, 70},
                          .leftFoot{{-0.28f, kAnkleHeight, 0.16f}},
                          .rightHand = kHugging,
                          .leftHand = kHugging};

/// The whole body in one line, tilted `tilt` degrees to the right, with the legs trailing.
Pose flatOut(Vec3 hips, float tilt, Vec3 hands, float reach = 0) {
    const Vec3 turn{4, 0, -tilt};
    // The feet are given in the figure's space, not from the hips, so their offsets are turned
    // along with the body. At a tilt of 90 degrees, a foot 0.82 below the hips ends up about 0.82
    // to his left.
    const glm::quat body = rig::rotationOf(turn);
    return {.hips = hips,
            .pelvisTurn = turn,
            .chestTurn{4, 0, 4},
            .headTurn{-10, 0, 14},
            .rightFoot{hips + body * Vec3{0.1f, -0.82f, -0.04f}, 45},
            .leftFoot{hips + body * Vec3{-0.2f, -0.62f, -0.1f}, 45},
            .rightHand = hands,
            .leftHand = hands,
            .reach = reach};
}

}  // namespace

Pose catchStanding(const Action& action) {
    // He leaves the ground only for a ball above 2, and rises by 0.9 at most. A height of 2.5
    // lifts his hips by 0.5 and his right foot by 0.8, which draws up that knee.
    const float jump = std::clamp(action.height - 2.0f, 0.0f, 0.9f);
    const Pose stooping{.hips{0, 0.5f, -0.08f},
                        .pelvisTurn{42, 0, 0},
                        .chestTurn{22, 0, 0},
                        .headTurn{-30, 0, 0},
                        .rightFoot{{0.22f, kAnkleHeight, 0.12f}},
                        .leftFoot{{-0.2f, 0.12f, -0.42f}, 70}};
    const Pose leaping{.hips{0, 0.91f + jump, 0},
                       .headTurn{-24, 0, 0},
                       .rightFoot{{0.1f, kAnkleHeight + jump * 1.6f, 0.14f}, 40 * jump},
                       .leftFoot{{-0.1f, kAnkleHeight + jump, -0.06f}, 50 * jump}};
    // A ball at 0.3 or lower is met stooping, and one at 1.4 or higher upright. The hands follow
    // their own range and are fully overhead from 2.
    Pose meeting = mix(stooping, leaping, ramp(action.height, 0.3f, 1.4f));
    meeting.rightHand = meeting.leftHand =
        glm::mix(Vec3{-0.05f, -0.2f, 0.5f}, kOverhead, ramp(action.height, 1.1f, 2));
    meeting.reach = 0.8f;
    const Pose holding{.hips{0, 0.84f, 0},
                       .pelvisTurn{10, 0, 0},
                       .chestTurn{12, 0, 0},
                       .rightHand = kHugging,
                       .leftHand = kHugging};
    return shifted(sample({{-0.32f, kSet}, {0, meeting}, {0.4f, holding}}, action.time),
                   leapTowardsBall(action, {0, 0, 0.45f}));
}

Pose dive(const Action& action) {
    // Maps heights from 0.2 to 2.4 onto 0 to 1. A ball at 1.3 gives 0.5, so the tilt is 90 - 42 *
    // 0.25 = 79.5 degrees and the hips fly at 0.88.
    const float high = std::clamp((action.height - 0.2f) / 2.2f, 0.0f, 1.0f);
    const float tilt = glm::mix(90.0f, 48.0f, high * high);
    const Vec3 flight{0.1f, glm::mix(0.26f, 1.5f, high), 0};
    const Pose lying = flatOut({0.25f, 0.18f, 0}, 86, {-0.06f, 0.24f, 0.34f});
    Pose pushing = kSet;
    pushing.hips += Vec3{0.1f, -0.06f, 0};
    pushing.pelvisTurn = {14, 0, -26};
    const Pose sideways = sample({{-0.4f, kSet},
                                  {-0.22f, pushing},
                                  {0, flatOut(flight, tilt, kOverhead, 0.7f)},
                                  {0.14f, flatOut(flight * Vec3{2, 0.75f, 1}, (tilt + 95) / 2, kOverhead)},
                                  {0.34f, lying},
                                  {0.5f, lying},
                                  {0.76f, kGettingUp},
                                  {0.98f, kSet}},
                                 action.time);
    // Up to a direction of 18 this is purely the standing catch, and from 30 purely the dive. In
    // between the two are mixed at the same time, which works because both meet the ball at 0.
    return mix(catchStanding(action), shifted(sideways, leapTowardsBall(action, {1.1f, 0, 0.2f})),
               ramp(action.direction, 18, 30));
}

Pose smother(const Action& action) {
    const Pose spread = flatOut({-0.25f, 0.22f, 0.15f}, 78, {-0.04f, 0.2f, 0.5f}, 0.7f);
    const Pose curled = flatOut({-0.2f, 0.18f, 0.15f}, 84, {-0.07f, 0.02f, 0.3f});
    // Unlike the catch and the dive, this is not shifted towards the ball. The last two keys have
    // the same times as in the dive.
    return sample(
        {{-0.3f, kSet}, {0, spread}, {0.2f, curled}, {0.48f, curled}, {0.76f, kGettingUp}, {0.98f, kSet}},
        action.time);
}

Pose despair(const Action& action, const Pose& moving) {
    // Starts from `moving`, so his legs and hips go on as they were and only the upper body is
    // replaced.
    Pose handsOnHead = moving;
    handsOnHead.headTurn = {-16, 0, 0};
    handsOnHead.rightHand = handsOnHead.leftHand = {-0.1f, 0.32f, 0};
    Pose headDown = moving;
    headDown.chestTurn = {14, 0, 0};
    // He shakes his head by 16 degrees to either side, once in about 0.9 seconds.
    headDown.headTurn = {34, 16 * std::sin(action.time * 7), 0};
    headDown.rightHand = headDown.leftHand = {0.01f, -0.4f, 0.03f};
    return mix(handsOnHead, headDown, ramp(action.time, 1.3f, 1.9f));
}

}  // namespace ozm::figure::moves
