/*
 * Pins the game's formulas to worked numbers. Plain formulas are called directly, while those that
 * look something up get small tables written by the fixture and loaded afresh. Where one array
 * goes through several calls, the expected values cover all of them together.
 */
#include "foundation/rules/Formulas.hpp"

#include "foundation/DataFixture.hpp"

namespace ozm {
namespace {

using namespace OzmGlobal;
using Formulas = DataFixture;

// Takes any callable, so yes-or-no formulas can be listed with 0 and 1. A failure names the input
// it came from.
void expectResults(auto formula, std::initializer_list<std::pair<int, int>> cases) {
    for (const auto& [input, result] : cases) EXPECT_EQ(formula(input), result) << "for " << input;
}

// The starting 9s tell assignment from addition: a changed slot becomes 15, not 24. The array is
// then used again, so the 15 left in the last slot by the second call shows that this slot was
// passed over.
TEST_F(Formulas, LevelGrowthIsAssignedExceptWhereThePositionHasNone) {
    Abilities stats{9, 9, 9, 9, 9, 9, 9, 9};
    GetPlayerLevelupStats(stats, 2, 0, 11);
    EXPECT_EQ(stats, (Abilities{15, 9, 15, 15, 15, 15, 15, 15}));
    GetPlayerLevelupStats(stats, 1, 3, 3);
    EXPECT_EQ(stats, (Abilities{2, 2, 2, 2, 2, 2, 2, 15}));
    GetPlayerLevelupStats(stats, 11, 3, 50);
    EXPECT_EQ(stats[0], 2);
}

// The first two cases differ only in the card's position, which moves the result from 42 to 40.
// The last six must leave all abilities at zero. Abilities that are not listed are zero as well.
TEST_F(Formulas, EquipmentRaisesTheAbilityOfItsSlotAndPosition) {
    const struct {
        int type, wear, position, grade, level, socket, cardPosition;
        Abilities expected;
    } cases[] = {
        {3, 1, 2, 5, 10, 2, 2, {0, 0, 0, 42}},
        {3, 1, 2, 5, 10, 2, -1, {0, 0, 0, 40}},
        {1, 0, 3, 4, 5, -1, 0, {15}},
        {2, 0, 0, 1, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 2}},
        {1, 1, 0, 1, 1, 0, 0, {0, 0, 0, 0, 0, 0, 2}},
        {1, 2, 9, 1, 0, 0, 0, {0, 0, 0, 0, 1}},
        {1, 0, 4, 1, 0, 5, 0, {}},
        {1, 3, 0, 1, 0, 5, 0, {}},
        {0, 0, 0, 1, 0, 5, 0, {}},
        {1, 0, 0, 0, 3, 5, 0, {}},
        {4, 0, 0, 1, 0, 5, 0, {}},
        {1, 0, 0, 1, 11, 5, 0, {}},
    };
    for (const auto& c : cases) {
        Abilities stats{};
        CalcItemAbility(stats, c.type, c.wear, c.position, c.grade, c.level, c.socket, 2, c.cardPosition);
        EXPECT_EQ(stats, c.expected) << "case " << &c - cases;
    }
}

// The skill gives 6.5, -3 and 3.5: three times the row's 2, -1 and 1, with 0.5 more on the two
// that rise. The camp's 3 and 5 count abilities from 1, so they show up at indices 2 and 4. Skill
// 999 and camp 0 have no row and must add nothing.
TEST_F(Formulas, SocketsAddOnlyToWhatASkillOrCampRaises) {
    writeTable("PlayerSkill", "100|finisher|2|-1|0|0|0|0|0|1");
    writeTable("Training", "1000|1|3|5");
    const GameTables tables = loadTables();

    Abilities stats{};
    CalcSkillAbility(tables, stats, 100, 3, 1, 1);
    CalcTrainingAbility(tables, stats, 1000, 7, 2, 3, 2);
    CalcSkillAbility(tables, stats, 999, 3, 1, 1);
    CalcTrainingAbility(tables, stats, 0, 7, 2, 3, 2);
    EXPECT_EQ(stats, (Abilities{6.5, -3, 10, 0, -2, 0, 0, 3.5}));
}

// Inputs sit on both sides of an edge, such as 9 and 10 for the penalty. The friend limit is 30
// plus one for five levels: 99 gives 49 and 100 gives 50.
TEST_F(Formulas, BandsChangeAtTheirEdges) {
    expectResults(CalcConditionPenalty,
                  {{-30, -20}, {9, -20}, {10, -15}, {49, 0}, {79, 15}, {80, 20}, {100, 20}});
    expectResults(GetFriendMaxCount, {{1, 30}, {4, 30}, {5, 31}, {99, 49}, {100, 50}});
    expectResults(leagueRewardBand, {{10, 0}, {7, 0}, {6, 1}, {4, 1}, {3, 2}, {1, 4}});
    expectResults(worldRankingRewardRow, {{1, 0}, {6, 5}, {100, 11}, {101, 12}});
    expectResults(challengeGroupRewardBand, {{1, 0}, {4, 3}, {20, 5}, {21, 6}});
    expectResults(trainingImmediatePrice, {{0, 6}, {1, 9}, {5, 24}, {23, 49}, {30, 49}});
    expectResults([](int closed) { return exchangePrice(3, closed); }, {{0, 50}, {7, 10}, {8, 0}});
    expectResults([](int level) { return isChallengeAreaOpen(35, level); },
                  {{55, 0}, {56, 1}, {65, 1}, {66, 0}});
    expectResults([](int area) { return isChallengeAreaOpen(area, 70); }, {{9, 0}, {45, 1}, {50, 0}});
}

// The columns are league, group, rank and result, where 1 is up and -1 is down. In group 2 of
// league 3, rank 3 rises, rank 6 stays and rank 7 falls.
TEST_F(Formulas, LeagueRanksPromoteAndRelegate) {
    const std::array<int, 4> cases[] = {{1, 1, 10, 0}, {1, 0, 9, 1}, {7, 1, 7, -1},
                                        {6, 1, 1, 0},  {3, 0, 1, 0}, {3, 0, 9, 0},
                                        {3, 2, 3, 1},  {3, 2, 6, 0}, {3, 2, 7, -1}};
    for (const auto& [league, group, rank, state] : cases) {
        EXPECT_EQ(GetLumenLeagueState(league, group, rank), state) << league << " " << group << " " << rank;
    }
}

// Points beyond the last row do not stay at its level 2: 301 already gives 24.
TEST_F(Formulas, VipLevelIsTheLastOneReached) {
    writeTable("Reward_VIP", "0|0\n1|100\n2|300");
    const GameTables tables = loadTables();
    expectResults([&](int points) { return GetVIPLevel(tables, points); },
                  {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {301, 24}, {1100000, 25}});
}

}  // namespace
}  // namespace ozm
