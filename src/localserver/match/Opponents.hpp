#pragma once

// What the competitions share when they name an opponent.

#include "localserver/core/Call.hpp"
#include "localserver/model/Competition.hpp"

namespace ozm::local {

/// Answers a request for an opponent that the client makes up: only the caller's own abilities.
void presentComputerOpponent(Call& call);
/// Answers with a club as the opponent: its record, its squad, and the abilities of both sides.
void presentOpponent(Call& call, Club opponent);

MatchTerms termsAgainst(const Club& opponent, eOzmMatchPointDecrement cost,
                        eOzmMatchConditionDecrement fatigue);

}  // namespace ozm::local
