/*
 * Builds the table of one season in memory: the constructor loads the players' entries, then
 * addComputerClubs fills up the areas with figures that are worked out and not stored. Rankings
 * are filtered and sorted from that list on each call. Seeding the dice with the season gives the
 * same draws every time, so between two calls the computer-run clubs move only with the clock and
 * the club data.
 */
#include "localserver/cups/ChallengeStandings.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/rules/Constants.hpp"
#include "localserver/core/World.hpp"

namespace ozm::local {
namespace {

using namespace CupRules;

constexpr int kPlacesInArea = 40;
constexpr int kAreasInGroup = 4;
// What the keenest computer-run club has at a season's end.
constexpr double kLongestStreak = 18;
constexpr double kMostWinsBesides = 70;

// Counts the limits that are not above the level, which needs them in ascending order: with limits
// 10, 20 and 30, level 20 gives 2.
int groupAdmitting(int level) {
    const auto& limits = OzmGlobal::m_challengeGroupLvLimit;
    return static_cast<int>(std::ranges::upper_bound(limits, level) - limits.begin());
}

// The clamp holds the share at 1 after the season's end, so later calls add no further growth.
double shareElapsed(int season, Time now) {
    const auto elapsed = static_cast<double>(now - Calendar::startOfSeason(season));
    return std::clamp(elapsed / (kDaysInSeason * kDay), 0.0, 1.0);
}

}  // namespace

ChallengeStandings::ChallengeStandings(World& world, int season) {
    for (const auto& [club, area, wins, best, strength] : world.db.all<int, int, int, int, int>(
             "SELECT ClubID, AreaID, Wins, BestStreak, Strength FROM challenge_entry "
             "JOIN club ON ID = ClubID WHERE Season = ? ORDER BY ClubID",
             season)) {
        m_entrants.push_back({club, area, wins, best, strength, false});
    }
    addComputerClubs(world, season);
}

void ChallengeStandings::addComputerClubs(World& world, int season) {
    std::map<int, int> taken;
    for (const Entrant& player : m_entrants) ++taken[player.area];

    Dice dice(season);
    const double elapsed = shareElapsed(season, world.now);
    for (const auto& [club, level, strength] : world.db.all<int, int, int>(
             "SELECT ID, Level, Strength FROM club WHERE Computer AND Level >= ? ORDER BY ID",
             OzmGlobal::LimitLvChallenger)) {
        // Drawn before a club is passed over, so that a player's entry changes nobody else's figures.
        const int area = groupAdmitting(level) * kAreaIdsPerGroup + dice.between(1, kAreasInGroup);
        // The cube makes keen clubs rare: a draw of 0.5 becomes 0.125.
        const double keenness = std::pow(dice.fraction(), 3);
        const double luck = (1 + 2 * dice.fraction()) / 3;
        // Players were counted first, so they are never turned away; computer-run clubs get only
        // what is left of the 40 places.
        if (++taken[area] > kPlacesInArea) continue;

        // With keenness and luck near 1, half a season gives 1 + 12 = 13 for the streak and 13 +
        // 35 = 48 wins or just under.
        const int best = 1 + static_cast<int>(kLongestStreak * keenness * luck * std::sqrt(elapsed));
        const int wins = best + static_cast<int>(kMostWinsBesides * keenness * elapsed);
        m_entrants.push_back({club, area, wins, best, strength, true});
    }
}

std::vector<ChallengeStandings::Entrant> ChallengeStandings::within(int range) const {
    std::vector<Entrant> found;
    for (const Entrant& entrant : m_entrants) {
        if (range == kWholeMap || range == entrant.area || range == groupRangeOf(entrant.area))
            found.push_back(entrant);
    }
    return found;
}

std::vector<ChallengeStandings::Entrant> ChallengeStandings::ranking(int range, RankType type) const {
    std::vector<Entrant> ranked = within(range);
    std::erase_if(ranked, [](const Entrant& entrant) { return entrant.wins == 0; });
    // Equal counts are decided by wins plus best streak, and after that by the order of loading,
    // which the ORDER BY clauses keep fixed.
    std::ranges::stable_sort(ranked, std::greater(), [type](const Entrant& entrant) {
        return std::pair(entrant.count(type), entrant.wins + entrant.bestStreak);
    });
    return ranked;
}

int ChallengeStandings::rankOf(int clubId, int range, RankType type) const {
    const std::vector<Entrant> ranked = ranking(range, type);
    const auto found = std::ranges::find(ranked, clubId, &Entrant::clubId);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

}  // namespace ozm::local
