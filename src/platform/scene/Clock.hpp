#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace ozm {

/// Logic runs at 60 frames a second whatever the display does.
inline constexpr float kFrameTime = 1.0f / 60;
inline constexpr float kFixedStep = 0.02f;

/// The game's time. Only the scene advances it.
struct Clock {
    /// Seconds since the scene began; above 0 from the first frame on.
    double time = 0;
    /// The length of the frame, or of the fixed step while one runs.
    float deltaTime = kFrameTime;
    long frame = 0;
    /// Calendar time, in seconds since 1970. Tests replace it.
    std::function<std::int64_t()> wallTime = [] { return std::time(nullptr); };
};

}  // namespace ozm
