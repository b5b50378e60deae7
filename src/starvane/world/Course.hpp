#pragma once

#include <array>
#include <cstddef>

#include "starvane/world/Ball.hpp"

namespace ozm::starvane {

/// Where a ball that nobody touches is going: its states at even steps of time. Working them out is costly,
/// and a ball that has run on untouched since they were last worked out is one of them, so only the steps
/// beyond what is known already are new.
class Course {
public:
    static constexpr std::size_t kLongest = 45;  ///< states known at once, the ball itself among them

    /// Follows `ball` from now on, a step every `seconds`, keeping what is known of its way already.
    void follow(const Ball& ball, float seconds);
    /// The ball `steps` steps from now, up to kLongest - 1.
    const Ball& ahead(std::size_t steps);

private:
    std::array<Ball, kLongest> m_states;  ///< the first is the ball now
    std::size_t m_known = 0;
    float m_step = 0;
};

}  // namespace ozm::starvane
