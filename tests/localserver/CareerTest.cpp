// A month of a newcomer's play, an hour a day, which keeps the tables honest about their pace. Every match is
// played by the engine, on the sides that the game builds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "common/Targets.hpp"
#include "harness/Career.hpp"

namespace ozm {
namespace {

constexpr int kWeek = 7;
constexpr int kMonth = 30;
constexpr int kDecks = 3;
/// Enough to see the ladder's shape; bench-balance measures it closely.
constexpr int kMatchesARow = 100;

/// The roles, by eOzmRolePos, that a club's squad lacks: nobody on a set piece, or a captain, target man or
/// playmaker who is not in the eleven.
std::vector<int> lostRoles(const Side& side) {
    std::vector<int> eleven;
    for (const CPlayer& card : side.cards) {
        if (isStarter(card.as<eOzmFormation>(eOzmMSGPlayer::Formation)))
            eleven.push_back(card.integer(eOzmMSGPlayer::ID));
    }
    std::vector<int> lost;
    for (int role = 0; role < toInt(eOzmRolePos::Num); ++role) {
        const int holder = side.club.integer(columnAfter(eOzmMSGClubInfo::Captain, role));
        const bool ofAPlace = role <= toInt(eOzmRolePos::PlayMaker);
        if (holder == 0 || (ofAPlace && std::ranges::find(eleven, holder) == eleven.end()))
            lost.push_back(role);
    }
    return lost;
}

void print(bench::Targets& targets, const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) targets.within(figure.name, figure.value, figure.low, figure.high);
}

TEST(Career, AWeekAnHourADayMeetsItsTargetsAndAMonthReachesTheChallenge) {
    Career career;
    bench::Targets targets;
    std::vector<int> strengthByWeek;
    for (int day = 1; day <= kMonth; ++day) {
        career.playDay();
        EXPECT_THAT(lostRoles(career.side()), testing::IsEmpty()) << "the squad keeps its roles, day " << day;
        fmt::print("day {}: level {}, strength {}, {} wins of {}, {} GP\n", day, career.level(),
                   career.strength(), career.figures().matches.wins, career.figures().matches.matches,
                   career.gp());
        if (day % kWeek == 1) strengthByWeek.push_back(career.strength());
        if (day != kWeek) continue;

        const std::vector<Figure> week = weekFigures(career.figures());
        print(targets, week);
        for (const Figure& figure : week)
            EXPECT_TRUE(figure.value >= figure.low && figure.value <= figure.high) << figure.name;
        EXPECT_THAT(career.figures().refused, testing::IsEmpty()) << "the week asks only for what is offered";
        Contenders clubs{.developed = career.side()};
        for (int deck = 1; deck <= kDecks; ++deck) clubs.undeveloped.push_back(Career(deck).side());
        print(targets, ladderFigures(clubs, kMatchesARow));
    }
    EXPECT_TRUE(career.figures().challengeDay);
    EXPECT_EQ(std::ranges::adjacent_find(strengthByWeek, std::greater_equal()), strengthByWeek.end())
        << "the club grows week on week";
}

}  // namespace
}  // namespace ozm
