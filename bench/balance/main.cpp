// How the arcade ladder and a newcomer's first week fare: clubs as the server founds and develops them, the
// sides as the game builds them, and every match played by the real engine.
//
//     bench-balance [matches a row]     1,000 by default
//     bench-balance teams TAB LEVEL FIRST LAST [decks' matches] [week's matches]
//         how the starter decks and a week's club fare against the teams FIRST to LAST that a stage of the
//         tab at that level can bring, 150 matches each by default: the lines of
//         tools/tables/arcade_teams.txt, from which the table generator picks each stage's team;
//         tools/tables/measure.py measures them all
//     bench-balance nations STAGES [decks' matches] [week's matches]
//         how they fare against every national team but the event's, in the screen's order, at each of the
//         stages, a list such as 1,10,25,50; 150 matches each by default

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "common/Targets.hpp"
#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/CupRules.hpp"
#include "harness/Career.hpp"

namespace ozm {
namespace {

constexpr int kMatchesARow = 1000;
constexpr int kMatchesATeam = 150;
constexpr int kDecks = 3;
constexpr int kWeek = 7;

void print(bench::Targets& targets, const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        targets.within(figure.name, figure.value, figure.low, figure.high);
        if (!figure.detail.empty()) fmt::print("      {}\n", figure.detail);
    }
}

/// The starter decks as founded, and the club after a week; the week's own rows when there are targets.
Contenders contenders(bench::Targets* targets) {
    Contenders clubs;
    for (int deck = 1; deck <= kDecks; ++deck) clubs.undeveloped.push_back(Career(deck).side());

    Career week;
    if (targets) targets->heading("a newcomer's week, an hour a day");
    for (int day = 1; day <= kWeek; ++day) {
        week.playDay();
        if (!targets) continue;
        const CardsOfTheEleven eleven = week.eleven();
        fmt::print(
            "  day {}: level {}, strength {}, the eleven's grade {:.1f} and level {:.1f}, {} wins of {}, "
            "{} GP\n",
            day, week.level(), week.strength(), eleven.grade, eleven.level, week.figures().matches.wins,
            week.figures().matches.matches, week.gp());
        const std::vector<std::string>& bought = week.figures().gpBoughtByDay.back();
        if (!bought.empty()) fmt::print("      GP bought {}\n", fmt::join(bought, "; "));
    }
    if (targets) print(*targets, weekFigures(week.figures()));
    clubs.developed = week.side();
    return clubs;
}

int run(int matchesARow) {
    bench::Targets& targets = bench::targets();
    const Contenders clubs = contenders(&targets);
    targets.heading(fmt::format("the arcade ladder, {} matches a row", matchesARow));
    print(targets, ladderFigures(clubs, matchesARow));
    targets.printMisses();
    return 0;
}

/// A share of wins or a margin, or Null for no matches.
std::string measured(const Tally& tally, double value, int decimals) {
    return tally.matches == 0 ? "Null" : fmt::format("{:.{}f}", value, decimals);
}

/// One line a team: its tab, grade and number, the starter decks' share of wins and their winning margin, and
/// the week's club's share of wins.
int tryTeams(int tab, int level, int first, int last, int decksMatches, int weekMatches) {
    const Contenders clubs = contenders(nullptr);
    int seed = 0;
    for (int team = first; team <= last; ++team) {
        const sDataArcade stage{.iID = ArcadeRules::stageId(tab, 0), .iLevel = level, .SeedPlayer = team};
        const TeamTrial trial = tryTeam(clubs, stage, decksMatches, weekMatches, seed);
        fmt::print("{}\t{}\t{}\t{}\t{}\t{}\n", tab, trial.grade, team,
                   measured(trial.decks, trial.decks.winShare(), 1),
                   measured(trial.decks, trial.decks.meanWinMargin(), 2),
                   measured(trial.developed, trial.developed.winShare(), 1));
        std::fflush(stdout);
    }
    return 0;
}

/// A whole argument read as a number that is not negative, or none for anything else, such as "12x".
std::optional<int> countOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

/// The stages of a list such as "1,10,25,50", or none when one of them is not a stage.
std::vector<int> stagesOf(std::string_view list) {
    std::vector<int> stages;
    for (const auto part : std::views::split(list, ',')) {
        const std::optional<int> stage = countOf(std::string_view(part.begin(), part.end()));
        if (!stage || *stage < 1) return {};
        stages.push_back(*stage);
    }
    return stages;
}

/// One line a national team and stage: the nation, its grade and the stage, the starter decks' share of wins,
/// their winning margin and the share of their matches in which the nation scores, and the week's club's
/// share of wins and winning margin.
int tryNations(const std::vector<int>& stages, int decksMatches, int weekMatches) {
    const Contenders clubs = contenders(nullptr);
    int seed = 0;
    for (const sDataAMatch_Coach& coach : OzmDataManager::inst().m_mapAMatchCoach) {
        // The event's players take their strength from the user's club, not from the tables.
        if (coach.iNation == CupRules::kAllStarNation) continue;
        for (const int stage : stages) {
            const TeamTrial trial = tryNation(clubs, coach.iNation, stage, decksMatches, weekMatches, seed);
            fmt::print("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", coach.iNation, trial.grade, stage,
                       measured(trial.decks, trial.decks.winShare(), 1),
                       measured(trial.decks, trial.decks.meanWinMargin(), 2),
                       measured(trial.decks, trial.decks.scoredShare(), 1),
                       measured(trial.developed, trial.developed.winShare(), 1),
                       measured(trial.developed, trial.developed.meanWinMargin(), 2));
            std::fflush(stdout);
        }
    }
    return 0;
}

}  // namespace
}  // namespace ozm

int main(int argc, char** argv) {
    constexpr std::string_view kUsage =
        "usage: bench-balance [MATCHES_A_ROW]\n"
        "       bench-balance teams TAB LEVEL FIRST LAST [DECKS_MATCHES [WEEKS_MATCHES]]\n"
        "       bench-balance nations STAGES [DECKS_MATCHES [WEEKS_MATCHES]]\n";
    // Every argument given must be a whole number; an argument left out takes its default.
    std::vector<int> numbers;
    const auto numbersFrom = [&](int first, int most) {
        if (argc > first + most) return false;
        for (int arg = first; arg < argc; ++arg) {
            const std::optional<int> value = ozm::countOf(argv[arg]);
            if (!value) return false;
            numbers.push_back(*value);
        }
        return true;
    };
    const auto number = [&](std::size_t index, int otherwise) {
        return index < numbers.size() ? numbers[index] : otherwise;
    };
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "teams") {
        if (!numbersFrom(2, 6) || numbers.size() < 4 || number(3, 0) < number(2, 0)) {
            fmt::print(stderr, kUsage);
            return EXIT_FAILURE;
        }
        return ozm::tryTeams(number(0, 0), number(1, 0), number(2, 0), number(3, 0),
                             number(4, ozm::kMatchesATeam), number(5, ozm::kMatchesATeam));
    }
    if (mode == "nations") {
        const std::vector<int> stages = ozm::stagesOf(argc > 2 ? argv[2] : "");
        if (stages.empty() || !numbersFrom(3, 2)) {
            fmt::print(stderr, kUsage);
            return EXIT_FAILURE;
        }
        return ozm::tryNations(stages, number(0, ozm::kMatchesATeam), number(1, ozm::kMatchesATeam));
    }
    if (!numbersFrom(1, 1) || number(0, ozm::kMatchesARow) < 1) {
        fmt::print(stderr, kUsage);
        return EXIT_FAILURE;
    }
    const int matchesARow = number(0, ozm::kMatchesARow);
    return ozm::run(matchesARow);
}
