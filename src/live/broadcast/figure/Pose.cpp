/*
 * Does the arithmetic on poses that the moves are built from. Blending and sampling both come down
 * to adding a scaled difference of two poses, while mirroring and shifting touch only the parts
 * measured in his own space or by side.
 */
#include "live/broadcast/figure/Pose.hpp"

#include <algorithm>
#include <span>

namespace ozm::figure {
namespace {

void addScaled(FootPose& sum, const FootPose& to, const FootPose& from, float factor) {
    sum.ankle += (to.ankle - from.ankle) * factor;
    sum.pitch += (to.pitch - from.pitch) * factor;
    sum.splay += (to.splay - from.splay) * factor;
}

/// sum + (to - from) x factor
Pose moved(Pose sum, const Pose& to, const Pose& from, float factor) {
    // A part of `Pose` that is not listed here or below would stay as it is in `sum` and never
    // blend.
    for (const auto part : {&Pose::hips, &Pose::pelvisTurn, &Pose::chestTurn, &Pose::headTurn,
                            &Pose::rightHand, &Pose::leftHand}) {
        sum.*part += (to.*part - from.*part) * factor;
    }
    addScaled(sum.rightFoot, to.rightFoot, from.rightFoot, factor);
    addScaled(sum.leftFoot, to.leftFoot, from.leftFoot, factor);
    sum.reach += (to.reach - from.reach) * factor;
    return sum;
}

}  // namespace

Pose mix(const Pose& from, const Pose& to, float amount) {
    // The amount is not clamped: above 1 it goes past `to`.
    return moved(from, to, from, amount);
}

// Hands and splay count outwards on both sides, so swapping is enough for them; places flip x, and
// turns keep only their lean.
Pose mirrored(const Pose& pose) {
    Pose other = pose;
    std::swap(other.rightFoot, other.leftFoot);
    std::swap(other.rightHand, other.leftHand);
    for (Vec3* place : {&other.hips, &other.rightFoot.ankle, &other.leftFoot.ankle}) place->x = -place->x;
    for (Vec3* turn : {&other.pelvisTurn, &other.chestTurn, &other.headTurn}) *turn *= Vec3{1, -1, -1};
    return other;
}

// Hands need no offset, since they are measured from the shoulders.
Pose shifted(Pose pose, Vec3 offset) {
    for (Vec3* place : {&pose.hips, &pose.rightFoot.ankle, &pose.leftFoot.ankle}) *place += offset;
    return pose;
}

Pose sample(std::initializer_list<PoseKey> list, float time) {
    const std::span<const PoseKey> keys(list);
    if (time <= keys.front().time) return keys.front().pose;
    if (time >= keys.back().time) return keys.back().pose;

    // The time is now strictly between the ends, so `to` has a key before it and `span` is above
    // 0. The list must not be empty.
    const auto to = std::ranges::upper_bound(keys, time, {}, &PoseKey::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;

    // A cubic whose slope at each inner key is that between its two neighbours.
    Pose pose = mix(from->pose, to->pose, t * t * (3 - 2 * t));
    // The first and last keys get no slope, so the curve eases out of and into the held poses.
    if (from != keys.begin()) {
        const auto before = from - 1;
        pose = moved(pose, to->pose, before->pose, t * (1 - t) * (1 - t) * span / (to->time - before->time));
    }
    if (const auto after = to + 1; after != keys.end()) {
        pose = moved(pose, after->pose, from->pose, t * t * (t - 1) * span / (after->time - from->time));
    }
    return pose;
}

float ramp(float value, float from, float to) {
    // `from` and `to` must differ. With 5 and 2, a value of 3.5 gives 0.5.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace ozm::figure
