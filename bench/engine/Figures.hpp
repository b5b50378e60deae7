#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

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
    Possession, TacklesWon, ShotsInBox, OnTargetInBox, ShotsFromDistance, OnTargetFromDistance,
    ShotChance, CloseShots, CloseGoals, ShotsLate, PaceWhenBehind, PaceLate, BlockLength,
    Miscontrols, CrossesCompleted, AerialDuels, AerialDuelsWon, LooseBalls, LooseBallsWon, Catches, Spills,
    CrossesClaimed, KeeperKickLength, Interceptions, LongRaces, LongRacesWon, TurnRate, BackLineSpread,
    Count
};
// clang-format on

/// The figures of any number of matches.
class Figures {
public:
    void add(int team, Measure measure, double value);
    void add(const Figures& other);

    /// Exchanges what was measured of the two sides.
    void swapTeams() { std::swap(m_sums[0], m_sums[1]); }

    double mean(int team, Measure measure) const;
    /// One count as a percentage of another, for one side.
    double share(int team, Measure part, Measure whole) const {
        const double all = mean(team, whole);
        return all > 0 ? 100 * mean(team, part) / all : 0;
    }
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
