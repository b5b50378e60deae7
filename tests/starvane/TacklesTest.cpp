#include <gtest/gtest.h>

#include "starvane/Sides.hpp"
#include "starvane/play/Tackles.hpp"

namespace ozm::starvane {
namespace {

/// What became of a run of standing tackles from in front of a carrier, each within reach of the ball.
struct Outcomes {
    double won = 0;    ///< the share that won the ball
    double fouls = 0;  ///< the share that gave away a foul
};

/// Where the tackler stands for a challenge that is well within his reach of the ball, and for one at the
/// edge of it, in metres from the ball.
constexpr float kWellWithin = 1;
constexpr float kAtTheEdge = 1.5f;

/// The tackles of a man of this tackling on a carrier of this dribbling and balance from `gap` metres in
/// front of the ball, everything else ordinary.
Outcomes tackles(float dribbling, float tackling, float balance = 0, float gap = kWellWithin) {
    constexpr int kTackles = 2000;
    constexpr std::uint64_t kSeed = 5;
    std::array<Side, kTeams> sides{makeSide(), makeSide()};
    World world(kSeed);
    for (int team = 0; team < kTeams; ++team)
        world.team(team).field(team, sides[static_cast<std::size_t>(team)], matchLevel(sides));
    for (Team& team : world.teams) {
        for (Player& player : team.players) player.pos = {-kPitchLength, 0};
    }
    Player& carrier = world.team(0).players[kStarters - 1];
    Player& tackler = world.team(1).players[1];
    carrier.card.skills[static_cast<std::size_t>(Att_Dribble)] = dribbling;
    tackler.card.skills[static_cast<std::size_t>(Def_Tackle)] = tackling;
    carrier.card.skills[static_cast<std::size_t>(Phy_Balance)] = balance;

    for (int tackle = 0; tackle < kTackles; ++tackle) {
        world.call.reset();
        world.ball = {};
        world.ball.pos = {kKickReach, 0};
        carrier.pos = {0, 0};
        carrier.facing = {1, 0};
        carrier.action = {};
        world.carrier = &carrier;
        world.grip = Grip::Feet;
        tackler.pos = {kKickReach + gap, 0};
        tackler.action = {.type = eAnimStateType::TACKLE, .param1 = tackler.bearing(world.ball.pos)};
        tackler.action.unsettled = true;
        playTackles(world);
    }
    const Tally& tally = world.team(1).tally;
    EXPECT_EQ(tally.tackles, kTackles);
    return {static_cast<double>(tally.tacklesWon) / kTackles, static_cast<double>(tally.fouls) / kTackles};
}

constexpr float kGood = 0.25f;  // a player at 100 in a match of 80
constexpr float kPoor = -0.9f;  // one at 45

// Beating the man who challenges him is the dribbler's craft: a poor one loses the ball to a tackle that a
// good one rides.
TEST(Tackles, AGoodDribblerBeatsTheManWhoChallengesHimMoreOftenThanAPoorOne) {
    const double offGood = tackles(kGood, 0).won;
    EXPECT_GT(offGood, 0.2);
    EXPECT_GT(tackles(kPoor, 0).won, 1.25 * offGood);
}

// A clumsy tackler brings the man down where a clean one takes the ball.
TEST(Tackles, AClumsyTacklerFoulsMoreOftenThanACleanOne) {
    const Outcomes clean = tackles(0, kGood);
    const Outcomes clumsy = tackles(0, kPoor);
    EXPECT_GT(clumsy.fouls, 1.5 * clean.fouls);
    EXPECT_GT(clean.won, clumsy.won);
}

// Balance tells in the duel itself: a well-balanced carrier is as easy to get a foot to, even from the edge
// of the tackler's reach, so the tackler fouls him as often, but holds off more of the tackles that reach
// him.
TEST(Tackles, AWellBalancedCarrierHoldsOffTheTacklesThatReachHimWithoutBeingHarderToReach) {
    constexpr float kBalanced = 0.6f;  // a player some thirty points above the match
    for (const float gap : {kWellWithin, kAtTheEdge}) {
        SCOPED_TRACE(gap);
        const Outcomes ordinary = tackles(0, 0, 0, gap);
        const Outcomes balanced = tackles(0, 0, kBalanced, gap);
        EXPECT_GT(balanced.fouls, 0.85 * ordinary.fouls);
        EXPECT_LT(balanced.fouls, 1.15 * ordinary.fouls);
        EXPECT_LT(balanced.won / (1 - balanced.fouls), 0.9 * ordinary.won / (1 - ordinary.fouls));
    }
}

}  // namespace
}  // namespace ozm::starvane
