#pragma once

namespace ozm::local {

class Dice;

struct Score {
    int goals = 0;
    int conceded = 0;

    /// As the other side sees it.
    Score reversed() const { return {conceded, goals}; }
};

/// How a match that is left without a result counts, for the club that left it.
constexpr Score kForfeit{0, 3};

/// Decides a match that nobody watches from two clubs' `Strength`, at the rates of the match engine.
Score playUnwatched(Dice& dice, int strength, int opponentStrength);

}  // namespace ozm::local
