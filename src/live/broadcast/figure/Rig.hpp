#pragma once

#include <array>

#include "live/broadcast/figure/Pose.hpp"
#include "platform/render/three/Skeleton.hpp"

/// The skeleton of a footballer 1.75 m tall, modelled upright with his arms hanging straight.
namespace ozm::figure::rig {

using three::Skeleton;

enum Joint {
    Hips,
    Chest,
    Head,
    RightArm,
    RightForearm,
    RightThigh,
    RightShin,
    RightFoot,
    LeftArm,
    LeftForearm,
    LeftThigh,
    LeftShin,
    LeftFoot,
    JointCount
};

/// The joint of that side (1 right, -1 left) that matches a joint of the right side.
constexpr Joint onSide(Joint right, float side) {
    return side > 0 ? right : static_cast<Joint>(right + LeftArm - RightArm);
}

inline constexpr std::array<three::RestJoint, JointCount> kRest{{
    {Hips, {0, 0.92f, 0}},
    {Hips, {0, 1.08f, 0}},
    {Chest, {0, 1.52f, 0}},
    {Chest, {0.19f, 1.41f, 0}},
    {RightArm, {0.19f, 1.13f, 0}},
    {Hips, {0.09f, 0.92f, 0}},
    {RightThigh, {0.09f, 0.50f, 0}},
    {RightShin, {0.09f, kAnkleHeight, 0}},
    {Chest, {-0.19f, 1.41f, 0}},
    {LeftArm, {-0.19f, 1.13f, 0}},
    {Hips, {-0.09f, 0.92f, 0}},
    {LeftThigh, {-0.09f, 0.50f, 0}},
    {LeftShin, {-0.09f, kAnkleHeight, 0}},
}};

/// A turn as a `Pose` gives it.
glm::quat rotationOf(Vec3 turn);

/// Bends the limbs so that feet and hands come as near to their places as they can.
Skeleton solve(const Pose& pose, Vec3 ball);

Vec3 palm(const Skeleton& skeleton, float side);

}  // namespace ozm::figure::rig
