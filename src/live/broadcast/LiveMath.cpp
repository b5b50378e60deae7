/*
 * Angle, turning side and spherical blending for vectors, with guards where the plain formulas
 * would break down.
 */
#include "live/broadcast/LiveMath.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ozm {

float degreesBetween(Vec3 one, Vec3 other) {
    const float lengths = glm::length(one) * glm::length(other);
    // Rounding can push the quotient just past 1, where acos gives NaN; hence the clamp.
    return lengths > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(one, other) / lengths, -1.0f, 1.0f))) : 0;
}

int turnSign(Vec3 forward, Vec3 target, Vec3 up) {
    const float side = glm::dot(glm::cross(forward, target), up);
    return (side > 0) - (side < 0);
}

Vec3 slerp(Vec3 from, Vec3 to, float share) {
    constexpr float kNearlyInLine = 0.01f;
    if (share >= 1) return to;
    const float angle = glm::radians(degreesBetween(from, to));
    // Near 0 and 180 degrees the division by the sine below would blow up, so the blend is
    // straight.
    if (std::sin(angle) < kNearlyInLine) return approach(from, to, share);
    const Vec3 direction =
        glm::normalize(from) * std::sin(angle * (1 - share)) + glm::normalize(to) * std::sin(angle * share);
    return direction / std::sin(angle) * std::lerp(glm::length(from), glm::length(to), share);
}

}  // namespace ozm
