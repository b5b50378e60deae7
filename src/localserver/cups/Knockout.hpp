#pragma once

#include <vector>

#include "foundation/rules/CupRules.hpp"
#include "foundation/rules/Enums.hpp"
#include "localserver/core/Calendar.hpp"
#include "localserver/model/Unwatched.hpp"

namespace ozm::local {

class World;

/// One staging of a tournament. Each type is staged every two hours, and the two take turns, so that one of
/// them always takes entries.
struct Edition {
    eOzmTournamentType type{};
    int number = 0;

    static Edition at(eOzmTournamentType type, Time time);

    Edition previous() const { return {type, number - 1}; }
    int clubs() const;
    CupRules::TournamentPhase phase(Time now) const;
    /// A round is named by the number of clubs in it. This is 1 once the final is over.
    int round(Time now) const;
    Time endOfRound(int round) const;
    bool isDecided(Time now) const { return round(now) == 1; }
};

/// All the matches of an edition whose entries have closed. They follow from the entries alone, so they come
/// out the same whenever they are asked for; it is for the caller to keep the rounds still to come secret.
class Knockout {
public:
    struct Tie {
        int round = 0;
        int home = 0;
        int away = 0;
        Score score;

        int winner() const { return score.goals > score.conceded ? home : away; }
        int opponentOf(int clubId) const { return clubId == home ? away : home; }
    };

    Knockout(World& world, Edition edition);

    /// Round by round, each from the top of the bracket to the bottom.
    const std::vector<Tie>& ties() const { return m_ties; }
    int champion() const { return m_ties.back().winner(); }
    /// An entrant's tie in that round, or else the one that it lost before.
    const Tie& latestTie(int clubId, int round) const;
    /// 1 to 4, and from there the round in which the entrant went out. Losing to the champion earns third.
    int finalRank(int clubId) const;

private:
    std::vector<Tie> m_ties;
};

}  // namespace ozm::local
