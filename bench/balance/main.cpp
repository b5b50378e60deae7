// How each starter deck fares on the arcade ladder, undeveloped: the club as the server founds it, the sides
// as the game builds them, and the real engine.

#include <fmt/format.h>

#include <cstdlib>
#include <vector>

#include "common/Targets.hpp"
#include "competitions/hub/GeneratedClub.hpp"
#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "harness/ClubJourney.hpp"
#include "live/MatchReport.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "platform/scene/Clock.hpp"

namespace ozm {
namespace {

using namespace ArcadeRules;
using Engine = OzmLiveMarshalling;

/// Stages of one tab, counted from 0, which take turns for a number of matches.
struct Stretch {
    std::string_view name;
    int tab;
    int firstStage;
    int stages;
    int matches;
};

constexpr Stretch kStretches[] = {
    {"step 1, stages 1-5", 0, 0, 5, 100},    {"step 1, stages 6-20", 0, 5, 15, 30},
    {"step 1, stages 21-50", 0, 20, 30, 30}, {"step 2", 1, 0, kStagesPerTab, 50},
    {"step 7", 6, 0, kStagesPerTab, 50},
};
/// Rows of the stretches above.
constexpr std::size_t kFirstFiveStages = 0;
constexpr std::size_t kLastStep = 4;
/// "About 80%" of the first stages, with room for chance over 100 matches.
constexpr double kFewestFirstWins = 70;
constexpr double kMostFirstWins = 90;

sSavedMatch play(int id, int seed) {
    setenv("STARVANE_SEED", std::to_string(seed).c_str(), 1);
    const sDataArcade& stage = OzmDataManager::inst().m_mapArcade[id];
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::Arcade, {}, arcadeClub(stage));

    sGameState game;
    Engine::Interface_CreateFootballGame();
    while (!game.bGameOver) {
        Engine::Interface_UpdateFootballGame(kFixedStep);
        Engine::Interface_GetGameStateData(game);
    }
    Engine::Interface_DestroyFootballGame();
    return {.sides{statisticsOf(game, 0), statisticsOf(game, 1)}};
}

struct Tally {
    void add(const sSavedMatch& match) {
        const int own = match.sides[pairIndexOf(kUserSide)].iScore;
        const int other = match.sides[pairIndexOf(kOpponentSide)].iScore;
        ++matches;
        goals += own;
        conceded += other;
        draws += own == other;
        if (own <= other) return;

        ++wins;
        for (int index = 0; index < kMissionsPerStage; ++index)
            missions[index] += IsMissionClear(OzmDataManager::inst().m_mapArcadeMission[index], match);
    }

    double winShare() const { return 100 * wins / matches; }

    void print(std::string_view name) const {
        fmt::print("{:<24}{:>8}{:>6.0f}%{:>6.0f}%{:>6.1f}:{:<5.1f}", name, matches, winShare(),
                   100 * draws / matches, goals / matches, conceded / matches);
        for (const double met : missions) fmt::print("{:>5.0f}%", wins > 0 ? 100 * met / wins : 0);
        fmt::print("\n");
    }

    int matches = 0;
    double wins = 0;
    double draws = 0;
    double goals = 0;
    double conceded = 0;
    std::array<double, kMissionsPerStage> missions{};
};

class Balance : public testing::WithParamInterface<int>, public ClubJourney {
protected:
    Balance() : ClubJourney({.deck = GetParam()}) {}
};

TEST_P(Balance, OfAStarterDeck) {
    fmt::print("\ndeck {:<19}{:>8}{:>7}{:>7}{:>9}     wins that meet each mission\n", GetParam(), "matches",
               "won", "drawn", "score");
    int seed = 0;
    std::vector<Tally> tallies;
    for (const Stretch& stretch : kStretches) {
        Tally& tally = tallies.emplace_back();
        for (int match = 0; match < stretch.matches; ++match)
            tally.add(play(stageId(stretch.tab, stretch.firstStage + match % stretch.stages), ++seed));
        tally.print(stretch.name);
    }
    bench::Targets& targets = bench::targets();
    targets.within(fmt::format("deck {}: wins over the first five stages, %", GetParam()),
                   tallies[kFirstFiveStages].winShare(), kFewestFirstWins, kMostFirstWins);
    targets.none(fmt::format("deck {}: wins in the last step, undeveloped, %", GetParam()),
                 tallies[kLastStep].winShare());
}

INSTANTIATE_TEST_SUITE_P(Arcade, Balance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace ozm

int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    ozm::bench::targets().printMisses();
    return failed;
}
