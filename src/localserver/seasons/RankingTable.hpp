#pragma once

#include <optional>
#include <vector>

#include "localserver/seasons/Seasons.hpp"

namespace ozm::local {

/// A club that takes part in this season's world ranking.
struct Entrant {
    int clubId = 0;
    bool isComputer = false;
    int strength = 0;
    int points = 0;
    /// As the day began.
    int previousPoints = 0;
    Results results;
    /// 0 until its first match.
    int rank = 0;
};

/// Best first; those who have not played come last.
std::vector<Entrant> rankingTable(World& world);
std::optional<Entrant> entrantOf(const Club& club);

void enterRanking(World& world, int clubId);
/// Counts a match for both clubs.
void recordRankingMatch(World& world, int clubId, int opponentId, Score score, int daily);
/// On a season's first day the computer-run clubs enter; on every day they play among themselves.
void beginRankingDay(World& world, MatchDay day);

}  // namespace ozm::local
