#pragma once

#include <initializer_list>

#include "platform/base/Geometry.hpp"

namespace ozm::figure {

/// The height of the ankle of a foot that stands flat.
inline constexpr float kAnkleHeight = 0.07f;

struct FootPose {
    Vec3 ankle{};
    /// Degrees that the toes point down.
    float pitch = 0;
    /// Degrees that the toes point outwards.
    float splay = 8;
};

/// A footballer's posture, told by where his hips, feet and hands are; knees and elbows follow from that.
/// Poses blend by plain arithmetic. He faces +z with his right at +x, and by default stands at ease.
/// A turn is in degrees: leaning forwards, turning to the right, tilting to the left.
struct Pose {
    Vec3 hips{0, 0.91f, 0};
    Vec3 pelvisTurn{};
    /// Relative to the pelvis.
    Vec3 chestTurn{};
    /// Relative to the chest.
    Vec3 headTurn{};
    FootPose rightFoot{{0.13f, kAnkleHeight, 0}};
    FootPose leftFoot{{-0.13f, kAnkleHeight, 0}};
    /// Hands are measured from their shoulder and turn with the chest; x is outwards on both sides.
    Vec3 rightHand{0.07f, -0.58f, 0.07f};
    Vec3 leftHand{0.07f, -0.58f, 0.07f};
    /// From 0 to 1, how far both hands leave those places to reach for the ball.
    float reach = 0;
};

Pose mix(const Pose& from, const Pose& to, float amount);
/// The same movement made to the other side.
Pose mirrored(const Pose& pose);

/// The whole body moved, feet and all.
Pose shifted(Pose pose, Vec3 offset);

struct PoseKey {
    float time = 0;
    Pose pose;
};

/// The pose at `time` on a smooth curve through keys in rising order; the first and the last are held.
Pose sample(std::initializer_list<PoseKey> keys, float time);

/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the smaller.
float ramp(float value, float from, float to);

}  // namespace ozm::figure
