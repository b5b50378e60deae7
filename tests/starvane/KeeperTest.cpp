/*
 * Drops the same number of crosses onto a keeper with poor hands and one with good hands and
 * compares how many each holds.
 */
#include <gtest/gtest.h>

#include "starvane/Sides.hpp"
#include "starvane/play/Keeper.hpp"

namespace ozm::starvane {
namespace {

/// The share of high balls dropping into his hands, with nobody near him, that a keeper holds.
double heldShare(int handling) {
    constexpr int kBalls = 400;
    constexpr std::uint64_t kSeed = 7;
    std::array<Side, kTeams> sides{makeSide(), makeSide()};
    for (std::size_t slot = 0; slot < kStarters; ++slot) {
        if (sides[0].tactics.krgPlayer[slot].kPosition.byY == static_cast<int>(eFmtVertical::GK))
            sides[0].players[slot].aiAbility[static_cast<std::size_t>(eAbilType::GK_Handling)] = handling;
    }
    World world(kSeed);
    for (int team = 0; team < kTeams; ++team)
        world.team(team).field(team, sides[static_cast<std::size_t>(team)], matchLevel(sides));
    Player& keeper = world.team(0).keeper();
    Player& crosser = world.team(1).players[kStarters - 1];

    int held = 0;
    for (int ball = 0; ball < kBalls; ++ball) {
        // claim() works on this shared state, so all of it is set afresh for each ball; a carrier
        // left from the last one could be counted again.
        world.carrier = nullptr;
        world.call.reset();
        world.ball = {};
        world.ball.pos = keeper.pos;
        world.flight = {{KickKind::Cross, keeper.pos}, &crosser, crosser.pos};
        claim(world, keeper);
        if (world.carrier == &keeper) ++held;
    }
    return static_cast<double>(held) / kBalls;
}

TEST(Keeper, OneWithPoorHandsDropsMoreThanAGoodOneButHoldsMostOfWhatHeGets) {
    const double poor = heldShare(45);
    // That is more than 240 of the 400 balls, and the good keeper has to hold over 60 more.
    EXPECT_GT(poor, 0.6);
    EXPECT_GT(heldShare(100), poor + 0.15);
}

}  // namespace
}  // namespace ozm::starvane
