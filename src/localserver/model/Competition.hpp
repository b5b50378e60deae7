#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/rules/Enums.hpp"
#include "foundation/rules/MatchRules.hpp"

namespace ozm::local {

class Club;

/// On what terms a match is played. Experience and SP grow with its cost and with the opponent's level.
struct MatchTerms {
    int matchPoints = 0;
    /// A club that is short of these plays all the same.
    int conditionPoints = 0;
    std::string opponentName;
    int opponentEmblem = 0;
    int opponentLevel = 1;
};

/// A live match, as the club that played it sees it.
struct Match {
    struct Appearance {
        int cardId = 0;
        int goals = 0;
        int assists = 0;
    };

    int id = 0;
    eOzmMatchType type = eOzmMatchType::None;
    /// What the client calls the opponent: a club, a stage or a nation.
    int opponentId = 0;
    MatchTerms terms;
    int goals = 0;
    int conceded = 0;
    /// Given up, or left without a result when the club began its next match. It counts as 0:3.
    bool forfeited = false;
    /// Those of the club's cards that were on the pitch. Only `Competition::settle` is told.
    std::vector<Appearance> appearances;

    bool won() const { return goals > conceded; }
    bool drawn() const { return goals == conceded; }
};

/// One of the three rewards of a win.
struct Prize {
    int itemId = 0;
    int count = 1;
};
using Prizes = std::array<Prize, kMatchRewards>;

/// A competition's own rules. The match chain does the rest: points, experience, rewards and deeds.
struct Competition {
    /// Refuses a match that the club may not play now. The chain then takes the points.
    std::function<MatchTerms(Club&, int opponentId)> admit;
    /// Runs exactly once for each match that was admitted, perhaps days later. It must not refuse.
    std::function<void(Club&, const Match&)> settle;
};

}  // namespace ozm::local
