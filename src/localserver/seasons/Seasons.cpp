/*
 * Moves a competition through its days and seasons on demand. catchUp compares the day stored in
 * season_day with the clock, plays the missing days through the callbacks of SeasonRules and
 * closes an old season on the way. matchDayOf reads that stored day instead of the clock, so its
 * answer moves on only after a catchUp.
 */
#include "localserver/seasons/Seasons.hpp"

#include "platform/base/Strings.hpp"

namespace ozm::local {
namespace {

constexpr const char* kFirstTables = R"(
    CREATE TABLE season_day (MatchType INTEGER PRIMARY KEY, Day INT NOT NULL);
)";

/// A match without a result after this long has been abandoned.
constexpr int kLongestMatch = kHour;

int dayReached(World& world, eOzmMatchType type) {
    // Day 0 stands for a competition that has not begun, which catchUp tests for.
    return world.db.value("SELECT Day FROM season_day WHERE MatchType = ?", type);
}

MatchDay asMatchDay(int day) {
    const Time start = Calendar::startOfDay(day);
    return {Calendar::season(start), Calendar::dayOfSeason(start)};
}

int firstDayOf(int season) {
    return Calendar::day(Calendar::startOfSeason(season));
}

void playDays(World& world, const SeasonRules& rules, int first, int last) {
    for (int day = first; day <= last; ++day) rules.beginDay(world, asMatchDay(day));
    world.db.run("INSERT OR REPLACE INTO season_day VALUES (?, ?)", rules.type, last);
}

}  // namespace

void catchUp(World& world, const SeasonRules& rules) {
    const int today = Calendar::day(world.now);
    const int reached = dayReached(world, rules.type);
    if (reached >= today) return;

    const int seasonBegan = firstDayOf(Calendar::season(world.now));
    if (reached != 0 && reached < seasonBegan) {
        const int season = asMatchDay(reached).season;
        // Plays the old season to its last day. If that is day 70 and day 68 was reached, 69 and
        // 70 follow. On a later call nothing is left to play, and only the check for a running
        // match is repeated.
        playDays(world, rules, reached + 1, firstDayOf(season + 1) - 1);
        // The stored day stays in the old season, which is how matchDayOf comes to report isOff.
        if (rules.isPlayingSince(world, world.now - kLongestMatch)) return;
        rules.closeSeason(world, season);
    }
    // From day 0, with a season that began on day 71 and today being 73, this plays 71 to 73.
    playDays(world, rules, std::max(reached + 1, seasonBegan), today);
}

MatchDay matchDayOf(World& world, eOzmMatchType type) {
    MatchDay day = asMatchDay(dayReached(world, type));
    day.isOff = day.season < Calendar::season(world.now);
    return day;
}

void Results::add(Score score) {
    // The expression picks one of the three counters itself, and the increment applies to it.
    ++(score.goals > score.conceded ? wins : score.goals == score.conceded ? draws : losses);
    goals += score.goals;
    conceded += score.conceded;
}

void mailSeasonReward(Club& club, MailTitle title, const std::string& gp, const std::string& sp) {
    for (const auto& [itemId, amount] : {std::pair(kItemGP, gp), std::pair(kItemSP, sp)}) {
        // Text that is no number counts as 0, and amounts of 0 or less send no mail.
        if (const int count = parseInt(amount).value_or(0); count > 0) sendMail(club, {title, itemId, count});
    }
}

void installSeasons(Features& features) {
    features.schema("seasons", {kFirstTables});
}

}  // namespace ozm::local
