#pragma once

#include "localserver/model/Competition.hpp"

namespace ozm::local {

// What a finished match is worth, with the club's bonuses.

int clubExpOf(Club& club, const Match& match);
/// For each of the eighteen.
int playerExpOf(Club& club, const Match& match);
Prizes drawPrizes(Club& club, const Match& match);
/// What facilities and bonuses add to a prize of SP; 0 for any other.
int extraSP(Club& club, const Prize& prize);

}  // namespace ozm::local
