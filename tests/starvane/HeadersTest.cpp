#include <gtest/gtest.h>

#include <cmath>

#include "starvane/Sides.hpp"
#include "starvane/play/Striking.hpp"

namespace ozm::starvane {
namespace {

/// How far astray, in radians on the mean, the headers of a player of this heading go when he meets the ball
/// with nobody near him, sending it the way that `kick` means.
double spreadOfHeaders(float heading, KickKind kind) {
    constexpr int kHeaders = 4000;
    constexpr std::uint64_t kSeed = 11;
    constexpr Vec kSpot{40, 4};
    std::array<Side, kTeams> sides{makeSide(), makeSide()};
    World world(kSeed);
    for (int team = 0; team < kTeams; ++team)
        world.team(team).field(team, sides[static_cast<std::size_t>(team)], matchLevel(sides));
    for (Team& team : world.teams) {
        for (Player& player : team.players) player.pos = {-kPitchLength, 0};
    }
    Player& header = world.team(0).players[kStarters - 1];
    header.card.skills[static_cast<std::size_t>(Tec_Heading)] = heading;
    header.pos = kSpot;
    const Kick kick{kind, world.team(0).view(kTheirGoal), 14, 1};
    const Vec meant = kick.target - kSpot;

    double astray = 0;
    for (int ball = 0; ball < kHeaders; ++ball) {
        world.ball = {};
        world.ball.pos = kSpot;
        strike(world, header, kick, Contact::Head);
        astray += std::abs(turnBetween(meant, world.ball.vel));
    }
    return astray / kHeaders;
}

// Heading is how true a header flies, whatever it is meant for: a good header's headers at goal are no
// truer, beside a poor one's, than his headers away.
TEST(Headers, HeadingCountsAlikeInAHeaderAtGoalAndOneAway) {
    constexpr float kGood = 0.25f;
    constexpr float kPoor = -0.9f;
    const double atGoal = spreadOfHeaders(kPoor, KickKind::Shot) / spreadOfHeaders(kGood, KickKind::Shot);
    const double away =
        spreadOfHeaders(kPoor, KickKind::Clearance) / spreadOfHeaders(kGood, KickKind::Clearance);
    EXPECT_GT(away, 1.25);
    EXPECT_NEAR(atGoal, away, 0.1 * away);
}

}  // namespace
}  // namespace ozm::starvane
