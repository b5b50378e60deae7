// How the arcade ladder and a newcomer's first week fare: clubs as the server founds and develops them, the
// sides as the game builds them, and every match played by the real engine.
//
//     bench-balance [matches a row]     1,000 by default

#include <fmt/format.h>

#include <cstdlib>
#include <vector>

#include "common/Targets.hpp"
#include "harness/Career.hpp"

namespace ozm {
namespace {

constexpr int kMatchesARow = 1000;
constexpr int kDecks = 3;
constexpr int kWeek = 7;

void print(bench::Targets& targets, const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        targets.within(figure.name, figure.value, figure.low, figure.high);
        if (!figure.detail.empty()) fmt::print("      {}\n", figure.detail);
    }
}

int run(int matchesARow) {
    bench::Targets& targets = bench::targets();
    Contenders clubs;
    for (int deck = 1; deck <= kDecks; ++deck) clubs.undeveloped.push_back(Career(deck).side());

    Career week;
    targets.heading("a newcomer's week, an hour a day");
    for (int day = 1; day <= kWeek; ++day) {
        week.playDay();
        const CardsOfTheEleven eleven = week.eleven();
        fmt::print(
            "  day {}: level {}, strength {}, the eleven's grade {:.1f} and level {:.1f}, {} wins of {}, "
            "{} GP\n",
            day, week.level(), week.strength(), eleven.grade, eleven.level, week.figures().matches.wins,
            week.figures().matches.matches, week.gp());
    }
    print(targets, weekFigures(week.figures()));
    clubs.developed = week.side();

    targets.heading(fmt::format("the arcade ladder, {} matches a row", matchesARow));
    print(targets, ladderFigures(clubs, matchesARow));
    targets.printMisses();
    return 0;
}

}  // namespace
}  // namespace ozm

int main(int argc, char** argv) {
    return ozm::run(argc > 1 ? std::atoi(argv[1]) : ozm::kMatchesARow);
}
