#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "starvane/world/Card.hpp"

namespace ozm::starvane {

// clang-format off
/// What is measured of each side. All are means: of a count per match, a share in percent, or metres and seconds.
enum class Measure {
    Length, InPlay, Won, Drawn, Goalless, Goals, Shots, OnTarget, Corners, Fouls, Passes, Completed, Tackles,
    ForwardGoals, MidfieldGoals, DefenderGoals, OpenPlayGoals, CrossGoals, SetPieceGoals,
    AttackHeight, AttackWidth, TimeOnBall, BallToLeft, BallOnWings, ThroughBalls, Crosses, CrossOrigin, CrossToNearPost,
    PassLength, Overlapping, BreakSpeed,
    DefenceHeight, DefenceWidth, PressSpeed, Pressing, MarkingGap, OffsidesWon,
    Count
};
// clang-format on

/// The figures of any number of matches.
class Figures {
public:
    void add(int team, Measure measure, double value);
    void add(const Figures& other);

    double mean(int team, Measure measure) const;
    double total(Measure measure) const { return mean(0, measure) + mean(1, measure); }

    float fastestPlayer = 0;  ///< from one position to the next in open play, so a jump shows here too
    float fastestBall = 0;

private:
    struct Sum {
        double value = 0;
        double count = 0;
    };
    std::array<std::array<Sum, static_cast<std::size_t>(Measure::Count)>, kTeams> m_sums{};
};

/// Plays one match and measures it.
Figures watchMatch(std::span<const Side, kTeams> sides, std::uint64_t seed);

}  // namespace ozm::starvane
