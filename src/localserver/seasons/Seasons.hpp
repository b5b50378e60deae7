#pragma once

// What the league and the world ranking share: the passing of days and seasons, results, and rewards.

#include <string>

#include "localserver/core/Call.hpp"
#include "localserver/model/Unwatched.hpp"

namespace ozm::local {

/// The day that a competition has reached. It never goes back, whatever the clock does.
struct MatchDay {
    int season = 0;
    /// From 1 to kDaysInSeason.
    int daily = 0;
    /// The season's time is up, and its end waits for a match that is still being played.
    bool isOff = false;
};

struct SeasonRules {
    eOzmMatchType type{};
    /// Plays the computer-run clubs' matches of a day.
    void (*beginDay)(World&, MatchDay) = nullptr;
    /// Whether a match that began after that time has no result yet.
    bool (*isPlayingSince)(World&, Time) = nullptr;
    /// Pays the rewards and clears the tables.
    void (*closeSeason)(World&, int season) = nullptr;
};

/// Brings a competition up to the clock. Seasons in which nobody looked in are not played at all.
void catchUp(World& world, const SeasonRules& rules);
MatchDay matchDayOf(World& world, eOzmMatchType type);

/// A club's results, added up.
struct Results {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goals = 0;
    int conceded = 0;

    int played() const { return wins + draws + losses; }
    void add(Score score);
};

/// Sends the amounts of a reward table's row.
void mailSeasonReward(Club& club, MailTitle title, const std::string& gp, const std::string& sp);

/// Sets the columns that name the season in a competition's record.
template <class Column>
void nameSeason(Row<Column>& row, MatchDay day) {
    row[Column::Year] = Calendar::yearOf(day.season);
    row[Column::Round] = Calendar::roundOf(day.season);
    row[Column::Off] = day.isOff;
}

}  // namespace ozm::local
