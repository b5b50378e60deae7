#pragma once

#include <vector>

#include "foundation/rules/CupRules.hpp"

namespace ozm::local {

class World;

/// Every club of one season of the challenge. Computer-run clubs fill the places that players leave empty,
/// and their figures grow with the clock.
class ChallengeStandings {
public:
    struct Entrant {
        int clubId = 0;
        int area = 0;
        int wins = 0;
        int bestStreak = 0;
        int strength = 0;
        bool isComputer = false;

        int count(CupRules::RankType type) const {
            return type == CupRules::RankType::Wins ? wins : bestStreak;
        }
    };

    ChallengeStandings(World& world, int season);

    /// The clubs of an area, a group or the whole map.
    std::vector<Entrant> within(int range) const;
    /// Those of them that have won a match, best first.
    std::vector<Entrant> ranking(int range, CupRules::RankType type) const;
    /// From 1, or 0 for a club that is not ranked.
    int rankOf(int clubId, int range, CupRules::RankType type) const;

private:
    void addComputerClubs(World& world, int season);

    std::vector<Entrant> m_entrants;
};

}  // namespace ozm::local
