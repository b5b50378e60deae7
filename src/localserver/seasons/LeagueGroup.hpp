#pragma once

#include <optional>
#include <vector>

#include "localserver/seasons/Seasons.hpp"

namespace ozm::local {

/// One group of a league in the running season: nine seats, and the matches between them. A computer-run
/// club stands in on each seat that no player holds. A match counts for both of its seats.
class LeagueGroup {
public:
    struct Standing {
        int seat = 0;
        int clubId = 0;
        bool isComputer = false;
        int strength = 0;
        Results results;
        int rank = 0;
    };

    LeagueGroup(World& world, int league, int number) : m_world(&world), m_league(league), m_number(number) {}

    static std::vector<LeagueGroup> all(World& world);
    static std::optional<LeagueGroup> of(const Club& club);
    /// A group is drawn only when somebody needs it, and then plays the days that it has missed.
    static LeagueGroup drawn(World& world, int league, int number, MatchDay today);

    int league() const { return m_league; }
    int number() const { return m_number; }
    std::optional<int> seatOf(int clubId) const;
    /// Best first, counting the matches up to and including that day.
    std::vector<Standing> table(int daily) const;

    /// Gives the club the seat of a computer-run club, unless players hold them all.
    bool seat(const Club& club) const;
    void playComputerMatches(int daily) const;

private:
    std::vector<Standing> seats() const;

    World* m_world;
    int m_league;
    int m_number;
};

}  // namespace ozm::local
