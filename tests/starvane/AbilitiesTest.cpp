#include <gtest/gtest.h>

#include <functional>

#include "starvane/Match.hpp"
#include "starvane/Sides.hpp"

namespace ozm::starvane {
namespace {

using Sides = std::array<Side, kTeams>;

constexpr float kClientStep = 0.024f;
constexpr int kMatches = 4;

/// A side with one ability at `level`: for the keeper alone if it is a keeper's, otherwise for the eleven.
Side withAbility(eAbilType ability, int level) {
    Side side = makeSide();
    const bool keepers = ability >= eAbilType::GK_Handling;
    for (std::size_t slot = 0; slot < kStarters; ++slot) {
        const bool keeper = side.tactics.krgPlayer[slot].kPosition.byY == static_cast<int>(eFmtVertical::GK);
        if (keepers == keeper) side.players[slot].aiAbility[static_cast<std::size_t>(ability)] = level;
    }
    return side;
}

using Sums = std::array<double, kTeams>;
/// Adds to the sums of each side what it sees of the world after a step, and whether that ended the match.
using Look = std::function<void(const World&, bool over, Sums&)>;

/// Seeded matches of a side with the ability at its best against one with it at its worst.

Sums bestAgainstWorst(eAbilType ability, const Look& look) {
    Sums sums{};
    for (std::uint64_t seed = 0; seed < kMatches; ++seed) {
        Match match(Sides{withAbility(ability, 100), withAbility(ability, 1)}, seed);
        while (!match.gameState().bGameOver) {
            match.update(kClientStep);
            look(match.world(), match.gameState().bGameOver, sums);
        }
    }
    return sums;
}

/// One part of the tally of each side, as a share of another, over whole matches.
Look shareOf(int Tally::*part, int Tally::*whole) {
    return [part, whole](const World& world, bool over, Sums& shares) {
        if (!over) return;
        for (const Team& team : world.teams) {
            const Tally& tally = team.tally;
            shares[static_cast<std::size_t>(team.index)] += tally.*part / std::max(1.0, 1.0 * (tally.*whole));
        }
    };
}

TEST(Abilities, EachShowsInThePlayThatItNames) {
    struct Row {
        const char* what;
        eAbilType ability;
        Look look;
        bool rises;  ///< with the ability
    };
    const Row rows[]{
        {"tackles won", Def_Tackle, shareOf(&Tally::tacklesWon, &Tally::tackles), true},
        {"fouls in a tackle", Def_Tackle, shareOf(&Tally::fouls, &Tally::tackles), false},
        {"shots that slip out of the keeper's hands", GK_Handling, shareOf(&Tally::spills, &Tally::catches),
         false},
        {"players who have switched off", Def_Concentration,
         [](const World& world, bool, Sums& lapsed) {
             for (const Team& team : world.teams) {
                 for (const Player& player : team.players)
                     lapsed[static_cast<std::size_t>(team.index)] += player.lapsed(world.time) ? 1 : 0;
             }
         },
         false},
    };
    for (const Row& row : rows) {
        const auto [best, worst] = bestAgainstWorst(row.ability, row.look);
        if (row.rises) {
            EXPECT_GT(best, 1.2 * worst) << row.what;
        } else {
            EXPECT_LT(1.2 * best, worst) << row.what;
        }
    }
}

}  // namespace
}  // namespace ozm::starvane
