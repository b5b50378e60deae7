#pragma once

#include <vector>

#include "localserver/seasons/Seasons.hpp"

namespace ozm::local {

/// Where a card keeps its figures of one competition.
struct Tallies {
    Card::Tally Card::*total;
    Card::Tally Card::*season;
};

struct ScoringClub {
    int id = 0;
    Results results;
};

/// Credits the cards that took part. A result that comes after its season counts only towards the totals.
void creditAppearances(Club& club, const Match& match, Tallies tallies, bool isInSeason);

/// Answers with the best scorers, or the best providers, of these clubs.
void listScorers(Call& call, const std::vector<ScoringClub>& clubs, Tallies tallies, int season);

}  // namespace ozm::local
