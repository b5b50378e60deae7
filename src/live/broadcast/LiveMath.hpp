#pragma once

#include <algorithm>
#include <array>

#include "platform/base/Geometry.hpp"

namespace ozm {

inline Vec3 toVec3(const std::array<float, 3>& record) {
    return {record[0], record[1], record[2]};
}

/// `value` moved that share of the way to `goal`, and never past it.
template <class T>
T approach(T value, T goal, float share) {
    return value + (goal - value) * std::clamp(share, 0.0f, 1.0f);
}

/// 0 to 180 degrees; 0 when either direction has no length.
float degreesBetween(Vec3 one, Vec3 other);
/// 1 when `target` lies clockwise from `forward` about `up`, -1 when anticlockwise, else 0.
int turnSign(Vec3 forward, Vec3 target, Vec3 up);
/// Turns one vector towards another about the origin, while its length changes evenly.
Vec3 slerp(Vec3 from, Vec3 to, float share);

}  // namespace ozm
