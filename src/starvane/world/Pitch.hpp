#pragma once

#include "starvane/Starvane.hpp"
#include "starvane/world/Geometry.hpp"

// A side thinks in its own view (Team::view): it attacks +x, and its left wing is at +z.

namespace ozm::starvane {

/// The simulation's fixed step, in seconds.
inline constexpr float kTick = 0.02f;

inline constexpr float kGoalLine = kPitchLength / 2;
inline constexpr float kTouchline = kPitchWidth / 2;
inline constexpr float kPost = kGoalWidth / 2;
inline constexpr float kBoxLine = kGoalLine - 16.5f;
inline constexpr float kBoxSide = 20.16f;
inline constexpr float kSixYardLine = kGoalLine - 5.5f;
inline constexpr float kFinalThird = kPitchLength / 6;
/// How far opponents stand from a free kick.
inline constexpr float kTenYards = 9.15f;

inline constexpr Vec kTheirGoal{kGoalLine, 0};
inline constexpr Vec kOwnGoal{-kGoalLine, 0};
inline constexpr Vec kPenaltySpot{kGoalLine - 11, 0};

inline bool inTheirBox(Vec seen) {
    return seen.x > kBoxLine && std::abs(seen.z) < kBoxSide;
}
inline bool inOwnBox(Vec seen) {
    return inTheirBox(seen * -1);
}

/// The nearest point that is at least `margin` inside the lines.
inline Vec onPitch(Vec point, float margin) {
    return {std::clamp(point.x, margin - kGoalLine, kGoalLine - margin),
            std::clamp(point.z, margin - kTouchline, kTouchline - margin)};
}

}  // namespace ozm::starvane
