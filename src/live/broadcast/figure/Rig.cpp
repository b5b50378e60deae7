#include "live/broadcast/figure/Rig.hpp"

#include <algorithm>
#include <cmath>

namespace ozm::figure::rig {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kAhead{0, 0, 1};

constexpr float kPalmHeight = 0.81f;
constexpr float kHalfGrip = 0.13f;
/// A limb never locks, because its hinge would snap the last few centimetres.
constexpr float kStraightest = 0.994f;

/// Two bones and the hinge between them.
struct Limb {
    Joint upper;
    Joint lower;
    /// The rest height of the end of the lower bone.
    float tipHeight;
    /// 1 when the hinge sticks out in front, as a knee does, and -1 for an elbow.
    float hingeSide;
};

/// The turn that makes a hanging bone point `along`, with its front towards `front`.
glm::quat aim(Vec3 along, Vec3 front) {
    const Vec3 up = -glm::normalize(along);
    const Vec3 right = glm::normalize(glm::cross(up, front));
    return glm::quat_cast(glm::mat3(right, up, glm::cross(right, up)));
}

/// Brings the limb's tip to `target`, with the hinge sticking out towards `bulge`.
void bend(Skeleton& skeleton, const Limb& limb, Vec3 target, Vec3 bulge) {
    const float upper = kRest[limb.upper].position.y - kRest[limb.lower].position.y;
    const float lower = kRest[limb.lower].position.y - limb.tipHeight;
    const Vec3 toTarget = target - skeleton.position(limb.upper);
    const Vec3 along = glm::normalize(toTarget);
    const float distance = std::clamp(glm::length(toTarget), 0.12f, (upper + lower) * kStraightest);

    const Vec3 axis = glm::normalize(glm::cross(along, bulge));
    const float toHinge = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vec3 hinge =
        along * toHinge + glm::cross(axis, along) * std::sqrt(upper * upper - toHinge * toHinge);
    const Vec3 shank = along * distance - hinge;
    skeleton.turn(limb.upper, aim(hinge, glm::cross(axis, hinge) * limb.hingeSide));
    skeleton.turn(limb.lower, aim(shank, glm::cross(axis, shank) * limb.hingeSide));
}

void placeLeg(Skeleton& skeleton, const Pose& pose, const FootPose& foot, float side) {
    const Limb leg{onSide(RightThigh, side), onSide(RightShin, side), kAnkleHeight, 1};
    const Vec3 ankle{foot.ankle.x, std::max(foot.ankle.y, kAnkleHeight), foot.ankle.z};
    const glm::quat kneeTurn = rotationOf(pose.pelvisTurn) * rotationOf({0, foot.splay * side * 0.6f, 0});
    const Vec3 along = glm::normalize(ankle - skeleton.position(leg.upper));
    bend(skeleton, leg, ankle, glm::cross(along, kneeTurn * kRight) + kneeTurn * kAhead * 0.1f);

    // Feet stay level on the ground, and roll with the body only when it is well off the upright.
    const float roll = pose.pelvisTurn.z * ramp(std::abs(pose.pelvisTurn.z), 20, 50);
    skeleton.turn(onSide(RightFoot, side), rotationOf({0, pose.pelvisTurn.y * 0.5f, roll}) *
                                               rotationOf({foot.pitch, foot.splay * side, 0}));
}

void placeArm(Skeleton& skeleton, glm::quat chest, Vec3 target, float side) {
    const Limb arm{onSide(RightArm, side), onSide(RightForearm, side), kPalmHeight, -1};
    const Vec3 along = glm::normalize(target - skeleton.position(arm.upper));
    const Vec3 outAndBack = chest * Vec3{0.4f * side, -0.15f, -0.25f};
    bend(skeleton, arm, target, outAndBack - glm::cross(along, chest * kRight));
}

}  // namespace

glm::quat rotationOf(Vec3 turn) {
    const Vec3 angles = glm::radians(turn);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.z, kAhead) *
           glm::angleAxis(angles.x, kRight);
}

Skeleton solve(const Pose& pose, Vec3 ball) {
    Skeleton skeleton(kRest);
    const glm::quat pelvis = rotationOf(pose.pelvisTurn);
    const glm::quat chest = pelvis * rotationOf(pose.chestTurn);
    skeleton.placeRoot(pose.hips);
    skeleton.turn(Hips, pelvis);
    skeleton.turn(Chest, chest);
    skeleton.turn(Head, chest * rotationOf(pose.headTurn));

    for (const float side : {1.0f, -1.0f}) {
        placeLeg(skeleton, pose, side > 0 ? pose.rightFoot : pose.leftFoot, side);
        Vec3 hand = (side > 0 ? pose.rightHand : pose.leftHand) * Vec3{side, 1, 1};
        // A hand on its way up goes round in front of the shoulder, not through it.
        hand.z += 0.25f * ramp(glm::length(hand), 0.34f, 0);
        const Vec3 free = skeleton.position(onSide(RightArm, side)) + chest * hand;
        const Vec3 onBall = ball + chest * kRight * (kHalfGrip * side);
        placeArm(skeleton, chest, glm::mix(free, onBall, std::clamp(pose.reach, 0.0f, 1.0f)), side);
    }
    return skeleton;
}

Vec3 palm(const Skeleton& skeleton, float side) {
    const Joint forearm = onSide(RightForearm, side);
    return skeleton.carry(forearm, {kRest[forearm].position.x, kPalmHeight, 0});
}

}  // namespace ozm::figure::rig
