#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace ozm::starvane {

inline constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

/// A point or direction on the grass.
struct Vec {
    float x = 0;
    float z = 0;

    Vec operator+(Vec other) const { return {x + other.x, z + other.z}; }
    Vec operator-(Vec other) const { return {x - other.x, z - other.z}; }
    Vec operator*(float factor) const { return {x * factor, z * factor}; }
    Vec operator/(float divisor) const { return *this * (1 / divisor); }
    Vec& operator+=(Vec other) { return *this = *this + other; }
};

inline float dot(Vec a, Vec b) {
    return a.x * b.x + a.z * b.z;
}
inline float square(float value) {
    return value * value;
}
inline float squaredDistance(Vec a, Vec b) {
    return dot(a - b, a - b);
}
inline float length(Vec v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec a, Vec b) {
    return length(a - b);
}
inline float sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
inline float mix(float from, float to, float share) {
    return from + (to - from) * share;
}
inline Vec mix(Vec from, Vec to, float share) {
    return from + (to - from) * share;
}

// `lesser` and `greater` give what `std::min` and `std::max` give, to the last bit and for a NaN or a signed
// zero too, but without a branch. The compiler makes most of those branches, and every tick weighs thousands
// of them whose outcome follows no pattern, where a mispredicted branch costs more than the comparison.

inline float lesser(float a, float b) {
#if defined(__SSE__)
    return _mm_cvtss_f32(_mm_min_ss(_mm_set1_ps(b), _mm_set1_ps(a)));  // b < a ? b : a
#else
    return std::min(a, b);
#endif
}

inline float greater(float a, float b) {
#if defined(__SSE__)
    return _mm_cvtss_f32(_mm_max_ss(_mm_set1_ps(b), _mm_set1_ps(a)));  // a < b ? b : a
#else
    return std::max(a, b);
#endif
}

/// `std::clamp`, without a branch.
inline float clamped(float value, float least, float most) {
    return lesser(greater(value, least), most);
}

/// 0 at `from`, 1 at `to`, and level beyond them. `from` may be the larger.
inline float ramp(float value, float from, float to) {
    return clamped((value - from) / (to - from), 0.0f, 1.0f);
}

/// The direction of `v`; +x if it has none.
inline Vec unit(Vec v) {
    constexpr float kTiny = 1e-5f;
    const float size = length(v);
    return size > kTiny ? v / size : Vec{1, 0};
}

inline Vec towards(Vec from, Vec to) {
    return unit(to - from);
}

/// `v`, shortened to `most` if it is longer.
inline Vec limited(Vec v, float most) {
    return dot(v, v) > most * most ? v * (most / length(v)) : v;
}

inline Vec rightOf(Vec direction) {
    return {direction.z, -direction.x};
}

/// `v` turned to its right.
inline Vec turned(Vec v, float radians) {
    return v * std::cos(radians) + rightOf(v) * std::sin(radians);
}

/// The turn in radians that leads from one direction to another, positive to the right.
inline float turnBetween(Vec from, Vec to) {
    return std::atan2(dot(rightOf(from), to), dot(from, to));
}

/// The point of the segment from `a` to `b` that is nearest to `point`.
inline Vec nearestOnSegment(Vec a, Vec b, Vec point) {
    const float size = squaredDistance(a, b);
    return size > 0 ? mix(a, b, ramp(dot(point - a, b - a), 0, size)) : a;
}

}  // namespace ozm::starvane
