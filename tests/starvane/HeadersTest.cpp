#include <gtest/gtest.h>

#include <cmath>

#include "starvane/Sides.hpp"
#include "starvane/play/Striking.hpp"

namespace ozm::starvane {
namespace {

constexpr float kGood = 0.25f;  // a player at 100 in a match of 80
constexpr float kPoor = -0.9f;  // one at 45

/// What became of a run of headers at the goal.
struct Headers {
    /// Radians on the mean between where each reached the goal line and where it was meant.
    double astray = 0;
    /// The share that went between the posts and under the bar.
    double in = 0;
};

/// The headers of a player of this heading from a spot in front of goal, with nobody near him, each sent at
/// the goal as `kind` means and followed until it reaches the goal line. Each run heads with dice of its own,
/// so that a good and a poor header do not share their luck.
Headers headers(float heading, KickKind kind, std::uint64_t seed) {
    constexpr int kHeaders = 10000;
    constexpr float kLongestFlight = 3;  // seconds
    constexpr Vec kSpot{40, 4};
    std::array<Side, kTeams> sides{makeSide(), makeSide()};
    World world(seed);
    world.conditions = 0;  // the same ground and weather for every run
    for (int team = 0; team < kTeams; ++team)
        world.team(team).field(team, sides[static_cast<std::size_t>(team)], matchLevel(sides));
    for (Team& team : world.teams) {
        for (Player& player : team.players) player.pos = {-kPitchLength, 0};
    }
    Player& header = world.team(0).players[kStarters - 1];
    header.card.skills[static_cast<std::size_t>(Tec_Heading)] = heading;
    header.pos = kSpot;
    const Kick kick{kind, kTheirGoal, 14, 1};
    const Vec meant = kick.target - kSpot;

    Headers run;
    for (int ball = 0; ball < kHeaders; ++ball) {
        world.ball = {};
        world.ball.pos = kSpot;
        strike(world, header, kick, Contact::Head);
        // Followed until it reaches the goal line or comes back off the frame, or twice as far as the goal is
        // from him for one that goes well wide of it.
        Ball& flight = world.ball;
        const float forwards = flight.vel.x;
        for (float time = 0; time < kLongestFlight && std::abs(flight.pos.x) < kGoalLine &&
                             flight.vel.x * forwards > 0 && distance(flight.pos, kSpot) < 2 * length(meant);
             time += kTick)
            flight.step();
        run.astray += std::abs(turnBetween(meant, flight.pos - kSpot));
        run.in += flight.inNet ? 1 : 0;
    }
    run.astray /= kHeaders;
    run.in /= kHeaders;
    return run;
}

constexpr std::uint64_t kSeed = 11;

// Heading is how true a header flies, whatever it is meant for: a good header's headers at goal are no
// truer, beside a poor one's, than his headers away.
TEST(Headers, HeadingCountsAlikeInAHeaderAtGoalAndOneAway) {
    const double atGoal =
        headers(kPoor, KickKind::Shot, kSeed).astray / headers(kGood, KickKind::Shot, kSeed + 1).astray;
    const double away = headers(kPoor, KickKind::Clearance, kSeed + 2).astray /
                        headers(kGood, KickKind::Clearance, kSeed + 3).astray;
    EXPECT_GT(away, 1.25);
    EXPECT_NEAR(atGoal, away, 0.1 * away);
}

TEST(Headers, AGoodHeaderPutsMoreOfHisHeadersAtGoalIntoAnEmptyNet) {
    const double good = headers(kGood, KickKind::Shot, kSeed).in;
    const double poor = headers(kPoor, KickKind::Shot, kSeed + 1).in;
    EXPECT_GT(good, 1.3 * poor);
}

}  // namespace
}  // namespace ozm::starvane
