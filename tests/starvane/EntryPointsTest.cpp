/*
 * Drives the engine through its Interface_ functions, as a client would, and checks that matches
 * end, repeat under a seed and survive misuse. give() hands over a side, play() creates a match
 * and steps it to the end, and gameState(), allIsSane() and summary() read back what happened. The
 * match behind these calls is shared by the whole process, so the fixture destroys it after each
 * test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "starvane/Sides.hpp"

namespace ozm::starvane {
namespace {

// A count above kSquadSize starts again from the first slot, so the surplus calls send repeats; a
// smaller count leaves the squad short.
void give(int team, const Side& side, int players = kSquadSize) {
    Interface_SetClubData(team, {});
    Interface_SetArticlesData(team, side.tactics);
    for (int i = 0; i < players; ++i) Interface_SetPRData(team, side.players[i % kSquadSize]);
}

sGameState gameState() {
    sGameState state;
    Interface_GetGameStateData(&state);
    return state;
}

/// The ball and all players, and numbers beyond them, are somewhere in the stadium.
bool allIsSane() {
    const auto sane = [](const auto& values) {
        // A NaN compares false here, so it fails the check just as a value out of bounds does.
        return std::ranges::all_of(values, [](float value) { return std::abs(value) < 70; });
    };
    sBallData ball;
    Interface_GetBallData(&ball);
    bool ok = sane(ball.kPos) && std::isfinite(ball.fRot);
    for (int number = -1; number <= kTeams * kSquadSize; ++number) {
        sPlayerData player;
        Interface_GetPRData(number, &player);
        ok = ok && sane(player.kPos) && sane(player.kVal) && sane(player.kQuternion) &&
             sane(player.kTargetPos);
    }
    return ok;
}

/// Creates a match and plays it out.
sGameState play(float step) {
    EXPECT_NE(Interface_CreateFootballGame(), 0);
    // The limit on time stops a match that does not end, and a value out of bounds breaks off the
    // loop early; a match cut short either way is caught by the check on GameOver.
    for (float time = 0; time < 430 && !gameState().bGameOver && allIsSane(); time += step)
        Interface_UpdateFootballGame(step);
    EXPECT_EQ(gameState().ePlayMode, ePlayState::GameOver);
    return gameState();
}

auto summary(const sGameState& state) {
    return std::array{state.iScore, state.iPassAll, state.iPassSuccess, state.iShootCount, state.iPossetion};
}

class EntryPoints : public testing::Test {
protected:
    EntryPoints() { setenv("STARVANE_SEED", "7", 1); }
    ~EntryPoints() override {
        unsetenv("STARVANE_SEED");
        Interface_DestroyFootballGame();
    }
};

TEST_F(EntryPoints, ASeededMatchDependsOnlyOnTheSidesLastGiven) {
    give(0, makeSide(90));
    give(1, makeSide(70, k352));
    const auto first = summary(play(1.44f));

    give(0, makeSide(5, k433));
    give(0, makeSide(90));
    // The first side given to team 0 must leave no trace, and neither must the step: 1.44 is sixty
    // steps of 0.024, yet the totals have to agree.
    EXPECT_EQ(summary(play(0.024f)), first);

    unsetenv("STARVANE_SEED");
    EXPECT_NE(summary(play(1.44f)), summary(play(1.44f)));
}

TEST_F(EntryPoints, AMatchEndsWhateverTheSides) {
    const auto everyone = [](auto change) {
        Side side = makeSide();
        for (int slot = 0; slot < kSquadSize; ++slot)
            change(side.players[slot], side.tactics.krgPlayer[slot]);
        return side;
    };
    const std::pair<const char*, Side> sides[]{{"abilities of 0", makeSide(0)},
                                               {"abilities of 1000", makeSide(1000)},
                                               {"one cell, no keeper", everyone([](auto&, auto& orders) {
                                                    orders.kPosition = {0, 0};
                                                })},
                                               {"all keepers", everyone([](auto&, auto& orders) {
                                                    orders.kPosition = {2, 5};
                                                })},
                                               {"nonsense", everyone([](auto& player, auto& orders) {
                                                    player.iHeight = player.iLicenseID = INT_MIN;
                                                    orders.kPosition = orders.kOverlap = {INT_MAX, INT_MIN};
                                                    orders.byrgPersonalInstruction.fill(INT_MAX);
                                                    orders.byrgPersonalSetPiece.fill(INT_MAX);
                                                })}};
    for (const auto& [name, side] : sides) {
        SCOPED_TRACE(name);
        // One team gets surplus players and the other too few, and then both have the odd side.
        // Team 0 is not given again, so the second match counts on its side being kept.
        give(0, side, 40);
        give(1, makeSide(), 3);
        play(0.5f);
        give(1, side);
        play(0.5f);
    }
}

TEST_F(EntryPoints, ToleratesCallsOutOfOrderAndOutOfRange) {
    const auto misuse = [] {
        for (const int team : {-1, 2, INT_MAX}) {
            give(team, makeSide());
            Interface_ArticlesDataChange(team, {});
            // Gives -20, 40 and INT_MAX as player numbers; INT_MAX is left unmultiplied because
            // the product would overflow.
            Interface_SetPlayerSwap(team * (team < 3 ? 20 : 1), 3);
        }
        for (const float step : {-1.0f, std::nanf(""), 1e30f, std::numeric_limits<float>::infinity()}) {
            Interface_UpdateFootballGame(step);
        }
        Interface_ArticlesDataChange(0, {});
        Interface_SetPlayerSwap(12, 3);
        Interface_GetPRDataFinal(0, nullptr);
        Interface_GetBallData(nullptr);
        Interface_GetGameStateData(nullptr);
        EXPECT_TRUE(allIsSane());
    };
    // The same misuse runs in three situations: with no match, with one just created and with one
    // that is over, where it must not alter the result.
    Interface_DestroyFootballGame();
    misuse();

    Interface_CreateFootballGame();
    misuse();

    const auto result = summary(play(1));
    misuse();
    EXPECT_EQ(gameState().ePlayMode, ePlayState::GameOver);
    EXPECT_EQ(summary(gameState()), result);
}

}  // namespace
}  // namespace ozm::starvane
