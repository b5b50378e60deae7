/*
 * Builds the poses of kicks, lunges, traps, throws, headers and slides from the action's time,
 * which is 0 at the contact and negative before it. Most moves sample a curve through fixed key
 * poses. Kicks, lunges and traps then have their left foot replaced by one that stays on the
 * ground as the body passes, and their right foot steered from the usual place of the ball to the
 * real one. No state is kept, so a pose can be asked for at any time, in any order.
 */
#include "live/broadcast/figure/OutfieldMoves.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace ozm::figure::moves {
namespace {

/// Where the moves expect the ball, and from there to the ankle of a foot that strikes it.
constexpr Vec3 kUsualBall{0, 0.15f, 0.5f};
// Contact keys put the ankle at the sum of these two, {0.03, 0.18, 0.31}. `meetBall` adds only the
// ball's distance from its usual place, so a key built on another spot would miss by the
// difference.
constexpr Vec3 kBallToAnkle{0.03f, 0.03f, -0.19f};

/// The standing foot, which stays where it was put down while the body passes over it.
FootPose planted(float time, float speed) {
    constexpr float kReach = 0.45f;
    // The body moves on at `speed`, so a foot fixed to the ground slides back in his own space. At
    // speed 4, 0.2 s after the contact, this is -0.62: out of reach, so the foot is held at -0.45,
    // lifted by 0.09 and tipped 28 degrees toes down.
    const float ahead = 0.18f - speed * time;
    const float airborne = ramp(std::abs(ahead), kReach * 0.8f, kReach * 2);
    return {{-0.17f, kAnkleHeight + 0.2f * airborne, std::clamp(ahead, -kReach, kReach)},
            ahead < 0 ? 60 * airborne : 0};
}

/// Steers the right foot, and the hips after it, to where the ball really is around the contact.
void meetBall(Pose& pose, const Action& action) {
    // The limits keep the foot where the leg can follow. The lowest height is that of the usual
    // ball, so the offset lifts the foot and never pushes it into the ground.
    const Vec3 reachable = glm::clamp(action.ball, {-0.6f, 0.15f, 0}, {0.8f, 1.0f, 1.1f});
    Vec3 offset = (reachable - kUsualBall) * ramp(std::abs(action.time), 0.2f, 0);
    offset.y *= ramp(action.time, -0.09f, 0);  // the foot rises only once it has swung past the hip
    pose.rightFoot.ankle += offset;
    // The hips go part of the way to spare the leg. For a ball 0.4 further right and 0.4 further
    // ahead they move 0.16 right and 0.2 forwards, and sink 0.06. A ball nearer than usual does
    // not raise them.
    pose.hips += Vec3{offset.x * 0.4f, -0.15f * std::max(offset.z, 0.0f), offset.z * 0.5f};
}

// The pelvis swings from 24 degrees right in the backswing to 22 left in the follow-through while
// the chest twists against it, and the left arm comes across to balance the leg.
Pose fullSwing(float time) {
    return sample({{-0.25f,
                    {.hips{0, 0.9f, 0},
                     .pelvisTurn{4, 10, 0},
                     .rightFoot{{0.14f, 0.16f, -0.4f}, 50},
                     .rightHand{0.15f, -0.45f, 0},
                     .leftHand{0.3f, -0.3f, 0.2f}}},
                   {-0.11f,
                    {.hips{-0.03f, 0.88f, 0.02f},
                     .pelvisTurn{6, 24, 7},
                     .chestTurn{-10, -8, 0},
                     .headTurn{24, -14, 0},
                     .rightFoot{{0.2f, 0.58f, -0.52f}, 125},
                     .rightHand{0.22f, -0.48f, -0.15f},
                     .leftHand{0.54f, 0.06f, 0.12f}}},
                   {0,
                    {.hips{-0.06f, 0.85f, 0.08f},
                     .pelvisTurn{-3, -2, 11},
                     .chestTurn{14, 12, -5},
                     .headTurn{26, -8, 0},
                     .rightFoot{kUsualBall + kBallToAnkle, 42},
                     .rightHand{0.2f, -0.48f, -0.2f},
                     .leftHand{0.48f, -0.12f, 0.24f}}},
                   {0.13f,
                    {.hips{-0.04f, 0.94f, 0.12f},
                     .pelvisTurn{-14, -22, 6},
                     .chestTurn{22, 42, -4},
                     .headTurn{4, -16, 0},
                     .rightFoot{{-0.08f, 0.72f, 0.88f}, -25},
                     .rightHand{0.26f, -0.4f, -0.26f},
                     .leftHand{0.02f, -0.24f, 0.44f}}},
                   {0.35f,
                    {.hips{0, 0.9f, 0.04f},
                     .pelvisTurn{2, -8, 0},
                     .chestTurn{6, 10, 0},
                     .rightFoot{{0.05f, 0.1f, 0.35f}}}}},
                  time);
}

/// The least that a kick can be: a push through the ball.
Pose shortSwing(float time) {
    // Keys fall at nearly the same times as in the full swing, so a blend of the two stays in
    // step: backswing, contact and follow-through mix with their own kind.
    return sample({{-0.25f, {.rightFoot{{0.12f, 0.1f, -0.15f}, 20}}},
                   {-0.1f,
                    {.hips{-0.03f, 0.88f, 0},
                     .pelvisTurn{6, 12, 3},
                     .headTurn{22, -8, 0},
                     .rightFoot{{0.16f, 0.24f, -0.26f}, 45},
                     .rightHand{0.16f, -0.5f, 0.1f},
                     .leftHand{0.3f, -0.42f, 0.05f}}},
                   {0,
                    {.hips{-0.04f, 0.86f, 0.06f},
                     .pelvisTurn{2, 6, 4},
                     .chestTurn{12, 0, 0},
                     .headTurn{22, 0, 0},
                     .rightFoot{kUsualBall + kBallToAnkle, 10},
                     .rightHand{0.2f, -0.5f, -0.1f},
                     .leftHand{0.3f, -0.38f, 0.18f}}},
                   {0.13f,
                    {.hips{-0.03f, 0.89f, 0.08f},
                     .pelvisTurn{-4, -4, 2},
                     .chestTurn{10, 14, 0},
                     .rightFoot{{0, 0.28f, 0.58f}, -10},
                     .rightHand{0.2f, -0.48f, -0.16f},
                     .leftHand{0.16f, -0.38f, 0.28f}}},
                   {0.35f, {.rightFoot{{0.08f, 0.08f, 0.25f}}}}},
                  time);
}

struct KickStyle {
    /// From the short swing at 0 to the full one at 1.
    float power;
    /// Degrees that the foot opens, and that the body leans back, at the contact.
    float splay;
    float leanBack;
};

KickStyle styleOf(ActionKind kind) {
    switch (kind) {
        case ActionKind::Loft: return {0.9f, 35, 14};
        case ActionKind::Placed: return {0.65f, 55, 2};
        case ActionKind::SideFoot: return {0.3f, 70, 0};
        // Splay is added to the foot's default of 8 degrees, so a side-foot meets the ball at 78
        // and a flick at -32, with the toes turned in.
        case ActionKind::Flick: return {0.25f, -40, 0};
        case ActionKind::Poke: return {0, 0, 4};
        // A power above 1 is allowed because `mix` does not clamp: 0.13 s after the contact the
        // ankle is at 0.28 + 0.44 x 1.1 = 0.76, higher than in the full swing.
        case ActionKind::Punt: return {1.1f, 0, 12};
        default: return {1, 0, 0};
    }
}

}  // namespace

Pose kick(const Action& action, float speed) {
    const KickStyle style = styleOf(action.kind);
    // The style shows in full within 0.08 s of the contact and is gone 0.3 s away from it, so it
    // does not disturb the run-up.
    const float nearContact = ramp(std::abs(action.time), 0.3f, 0.08f);
    // Both swings have the ankle at the same place at time 0, so the foot meets the ball whatever
    // the power.
    Pose pose = mix(shortSwing(action.time), fullSwing(action.time), style.power);
    pose.rightFoot.splay += style.splay * nearContact;
    pose.pelvisTurn.x -= style.leanBack * nearContact;
    pose.leftFoot = planted(action.time, speed);
    meetBall(pose, action);
    return pose;
}

Pose lunge(const Action& action, float speed) {
    const Pose stretched{.hips{-0.02f, 0.72f, 0.02f},
                         .pelvisTurn{-6, -14, 6},
                         .chestTurn{26, 20, 0},
                         .headTurn{10, 0, 0},
                         .rightFoot{kUsualBall + kBallToAnkle + Vec3{0, -0.06f, 0.1f}, -5, 55},
                         .rightHand{0.32f, -0.38f, -0.18f},
                         .leftHand{0.4f, -0.25f, 0.2f}};
    Pose pose = sample(
        {{-0.22f, {.hips{0, 0.84f, 0}, .rightFoot{{0.15f, 0.18f, -0.1f}, 30}}},
         {0, stretched},
         {0.35f, {.hips{0, 0.84f, 0.05f}, .chestTurn{14, 0, 0}, .rightFoot{{0.12f, kAnkleHeight, 0.4f}}}}},
        action.time);
    // The standing foot runs 0.08 s ahead of the action, so it is already further back at the
    // contact, which lengthens the stretch.
    pose.leftFoot = planted(action.time + 0.08f, speed);
    meetBall(pose, action);
    return pose;
}

Pose trap(const Action& action, float speed) {
    constexpr Vec3 kBalancing{0.32f, -0.36f, 0.08f};
    Pose foot{.hips{-0.03f, 0.86f, 0},
              .chestTurn{12, 0, 0},
              .headTurn{26, 0, 0},
              .rightFoot{kUsualBall + kBallToAnkle, -10, 55},
              .rightHand = kBalancing,
              .leftHand = kBalancing};
    // Only the foot pose is steered, and before the blend; the thigh and chest poses keep their
    // places.
    meetBall(foot, action);
    const Pose thigh{.pelvisTurn{-8, 0, 3},
                     .chestTurn{8, 0, 0},
                     .headTurn{26, 0, 0},
                     .rightFoot{{0.08f, 0.48f, 0.3f}, 45},
                     .rightHand = kBalancing,
                     .leftHand = kBalancing};
    const Pose chest{.hips{0, 0.85f, 0.14f},
                     .pelvisTurn{-10, 0, 0},
                     .chestTurn{-16, 0, 0},
                     .headTurn{34, 0, 0},
                     .rightFoot{{0.15f, kAnkleHeight, -0.15f}},
                     .rightHand{0.34f, -0.2f, 0.14f},
                     .leftHand{0.34f, -0.2f, 0.14f}};
    // The foot takes balls up to 0.5 high, the thigh from 0.8 to 1.0 and the chest from 1.2, with
    // blends between: at 0.65 the pose is half foot, half thigh.
    Pose pose =
        mix(mix(foot, thigh, ramp(action.height, 0.5f, 0.8f)), chest, ramp(action.height, 1.0f, 1.2f));
    pose.leftFoot = planted(action.time, speed);
    return pose;
}

Pose throwOverhead(const Action& action, const Pose& moving) {
    // The legs are left as `moving` has them, so he can throw on the run. Pelvis and chest share
    // the lean 40 to 60 and the head takes back the chest's part. The hips shift against the lean
    // for balance, 10 cm back at 26 degrees.
    const auto with = [&](float lean, Vec3 hand) {
        Pose pose = moving;
        pose.hips.z -= lean * 0.004f;
        pose.pelvisTurn = {lean * 0.4f, 0, 0};
        pose.chestTurn = {lean * 0.6f, 0, 0};
        pose.headTurn = {-lean * 0.6f, 0, 0};
        pose.rightHand = pose.leftHand = hand;
        return pose;
    };
    return sample({{-0.4f, with(-3, {-0.05f, 0.5f, 0})},
                   {-0.17f, with(-26, {-0.05f, 0.38f, -0.24f})},
                   {0, with(6, {-0.05f, 0.54f, 0.2f})},
                   {0.16f, with(26, {0, 0.1f, 0.57f})},
                   {0.4f, with(8, {0.05f, -0.45f, 0.25f})}},
                  action.time);
}

Pose header(const Action& action) {
    constexpr float kForehead = 1.72f;
    // How far the hips must rise to bring the forehead to the ball: 0.48 for one at 2.2. A low
    // ball makes him dip by 0.15 at most.
    const float jump = std::clamp(action.height - kForehead, -0.15f, 0.9f);
    // The feet rise 1.3 times as far as the hips, so the knees fold in the air.
    const float tuck = std::max(jump, 0.0f) * 1.3f + kAnkleHeight;
    const float turn = std::min(action.direction, 70.0f);
    const Pose crouched{.hips{0, 0.76f, 0},
                        .pelvisTurn{16, 0, 0},
                        .headTurn{-30, 0, 0},
                        .rightHand{0.12f, -0.48f, -0.15f},
                        .leftHand{0.12f, -0.48f, -0.15f}};
    // The sideways turn is scaled by the nod, so he first winds up away from the target at -26 and
    // then whips through it. With a turn of 70, the chest goes from -36 degrees to 20 at the
    // contact and 36 after it.
    const auto airborne = [&](float rise, float nod, Vec3 hand) {
        return Pose{.hips{0, 0.91f + jump * rise, 0.05f},
                    .pelvisTurn{nod * 0.2f, 0, 0},
                    .chestTurn{nod * 0.7f, turn * nod / 50, 0},
                    .headTurn{nod * 0.5f, turn * nod / 40, 0},
                    .rightFoot{{0.12f, tuck * rise + 0.1f, -0.28f}, 60},
                    .leftFoot{{-0.12f, tuck * rise, -0.08f}, 35},
                    .rightHand = hand,
                    .leftHand = hand};
    };
    const Pose pose = sample({{-0.3f, crouched},
                              {-0.12f, airborne(0.8f, -26, {0.34f, 0.06f, 0.24f})},
                              {0, airborne(1, 14, {0.38f, -0.16f, 0.08f})},
                              {0.14f, airborne(0.75f, 26, {0.32f, -0.34f, -0.12f})},
                              {0.34f, {.hips{0, 0.8f, 0}, .pelvisTurn{12, 0, 0}}}},
                             action.time);
    return shifted(pose, leapTowardsBall(action, {0, 0, 0.35f}));
}

Pose slide(const Action& action) {
    const Pose down{.hips{0, 0.17f, 0},
                    .pelvisTurn{-58, 0, 22},
                    .chestTurn{22, 0, -8},
                    .headTurn{26, 0, 0},
                    .rightFoot{{0.06f, 0.12f, 0.84f}, -35},
                    .leftFoot{{-0.02f, 0.09f, 0.3f}, 20, 75},
                    .rightHand{0.3f, 0.14f, 0.26f},
                    .leftHand{0.36f, -0.26f, -0.14f}};
    const Pose rising{.hips{0, 0.5f, 0},
                      .pelvisTurn{14, 0, 6},
                      .chestTurn{24, 0, 0},
                      .rightFoot{{0.14f, kAnkleHeight, 0.36f}},
                      .leftFoot{{-0.14f, 0.12f, -0.32f}, 70},
                      .rightHand{0.05f, -0.38f, 0.26f}};
    // The curve arrives at `down` still moving and runs a little past it. The repeated key at 0.05
    // ends that within 0.11 s; without it the drift would last until 0.4. The empty last pose
    // brings him back to standing at ease.
    return sample({{-0.3f, {.hips{0, 0.78f, 0}, .pelvisTurn{-8, 0, 4}, .rightFoot{{0.1f, 0.25f, 0.4f}}}},
                   {-0.06f, down},
                   {0.05f, down},
                   {0.4f, down},
                   {0.72f, rising},
                   {0.95f, {}}},
                  action.time);
}

}  // namespace ozm::figure::moves
