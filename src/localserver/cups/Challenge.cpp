// The challenge map: a club joins one area a season, and wins as many matches in a row as it can.

#include <algorithm>

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/Formulas.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/cups/ChallengeStandings.hpp"
#include "localserver/match/Opponents.hpp"
#include "localserver/model/Competition.hpp"
#include "localserver/model/Mail.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using namespace CupRules;
using Entrant = ChallengeStandings::Entrant;
using Result = eOzmMSGChallengeNewSeason;

/// Nothing begins this shortly before a season's end.
constexpr int kSwitchOverSeconds = 10 * kMinute;
/// How long after its end a club's season waits for the result of a match that is still on.
constexpr int kLastMatchGrace = kHour;
constexpr int kRankersShown = 50;
/// Once the players of the area are beaten, every so many matches is against a computer-run club.
constexpr int kComputerClubInterval = 3;
constexpr int kParamClubFound = 1;

// OpponentID is whom the last search found: a club, or the area for a generated team. The ranks are final.
constexpr const char* kTables = R"(
    CREATE TABLE challenge_entry (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL,
        AreaID INT NOT NULL,
        Wins INT NOT NULL DEFAULT 0,
        Streak INT NOT NULL DEFAULT 0,
        BestStreak INT NOT NULL DEFAULT 0,
        OpponentID INT NOT NULL DEFAULT 0,
        Playing INT NOT NULL DEFAULT 0,
        Closed INT NOT NULL DEFAULT 0,
        WinRank INT NOT NULL DEFAULT 0,
        WinTotalRank INT NOT NULL DEFAULT 0,
        StreakRank INT NOT NULL DEFAULT 0,
        StreakTotalRank INT NOT NULL DEFAULT 0,
        PRIMARY KEY (ClubID, Season));
    CREATE INDEX challenge_entry_by_season ON challenge_entry (Season);
)";

/// A club's part in the running season. Its area is 0 until it has joined one.
struct Entry {
    // The fields stand in the order of the SELECT in entryOf: make_from_tuple fills them by
    // position, and as all six are ints, a swapped pair would still compile.
    int area = 0;
    int wins = 0;
    int streak = 0;
    int bestStreak = 0;
    int opponentId = 0;
    int closed = 0;
};

int seasonNow(const Club& club) {
    return Calendar::season(club.world().now);
}

Entry entryOf(const Club& club) {
    const auto stored = club.world().db.first<int, int, int, int, int, int>(
        "SELECT AreaID, Wins, Streak, BestStreak, OpponentID, Closed FROM challenge_entry "
        "WHERE ClubID = ? AND Season = ?",
        club.id(), seasonNow(club));
    return stored ? std::make_from_tuple<Entry>(*stored) : Entry();
}

/// A season that has been paid for stays over, even if the clock is set back into it.
bool isOff(const Club& club) {
    // Looks ten minutes ahead: nine minutes before the end, that moment already lies in the next
    // season and the challenge is off, while at eleven minutes it is still on.
    return Calendar::season(club.world().now + kSwitchOverSeconds) != seasonNow(club) || entryOf(club).closed;
}

// The map and its rankings.

/// The six columns from `first` on: id, name, nation, level, count and emblem.
void describeLeader(World& world, Row<eOzmMSGChallengeAreaInfo>& row, eOzmMSGChallengeAreaInfo first,
                    const std::vector<Entrant>& ranking, RankType type) {
    if (ranking.empty()) return;
    const Club club = world.club(ranking.front().clubId);
    const Value cells[] = {club.id(),
                           club.name(),
                           club.text(ClubColumn::Nation),
                           club.level(),
                           ranking.front().count(type),
                           club.get(ClubColumn::TeamEmblem)};
    // The cells are placed by counting on from `first`, so their order has to match the
    // enumeration's, for the win leader and the streak leader alike.
    for (int index = 0; const Value& cell : cells) row[columnAfter(first, index++)] = cell;
}

void info(Call& call) {
    using Column = eOzmMSGChallengeAreaInfo;
    const int season = seasonNow(call.club);
    const Entry entry = entryOf(call.club);
    call.reply.set(Row<eOzmMSGChallengeInfo>(Calendar::yearOf(season), Calendar::roundOf(season),
                                             isOff(call.club), entry.area, entry.wins, entry.streak,
                                             entry.bestStreak));

    const ChallengeStandings standings(call.world, season);
    Rows<Column> areas;
    for (const sDataChallenge& area : call.tables.m_mapChallenge) {
        Row<Column>& row = areas.emplace_back();
        row[Column::AreaID] = area.iID;
        // Counts computer-run clubs and clubs without a win too, unlike the rankings below.
        row[Column::AreaJoinCount] = static_cast<int>(standings.within(area.iID).size());
        for (const auto& [first, type] : {std::pair(Column::WinClubID, RankType::Wins),
                                          std::pair(Column::MaxCountClubID, RankType::Streak)}) {
            describeLeader(call.world, row, first, standings.ranking(area.iID, type), type);
        }
    }
    call.reply.set(std::move(areas));
}

/// The best clubs, and after them the caller if it is further down.
void rankerList(Call& call) {
    const int range = call.data.integer("RangeID");
    const RankType type = call.data.choice("RankType", RankType::Wins, RankType::Streak);
    Rows<eOzmMSGChallengeRanker> rows;
    int rank = 0;
    for (const Entrant& entrant : ChallengeStandings(call.world, seasonNow(call.club)).ranking(range, type)) {
        // The rank goes up for skipped entrants as well, so a caller in 73rd place gets the 50
        // best rows and then its own with rank 73.
        if (++rank > kRankersShown && entrant.clubId != call.club.id()) continue;
        const Club club(call.world, entrant.clubId);
        rows.emplace_back(range, entrant.area, club.id(), club.name(), club.text(ClubColumn::Nation),
                          club.level(), rank, entrant.count(type), club.get(ClubColumn::TeamEmblem));
    }
    call.reply.set(std::move(rows));
}

void joinArea(Call& call) {
    const int area = call.data.integer("JoinAreaID");
    require(!isOff(call.club), Error::InfinityAreaJoin_ComingSoonNewInfinitySeason);
    require(call.tables.m_mapChallenge.contains(area) &&
            OzmGlobal::isChallengeAreaOpen(area, call.club.level()));
    // The primary key allows one row per club and season, so a second join, even into the same
    // area, is refused before the INSERT could collide.
    require(entryOf(call.club).area == 0);
    call.db.run("INSERT INTO challenge_entry (ClubID, Season, AreaID) VALUES (?, ?, ?)", call.club.id(),
                seasonNow(call.club), area);
}

// Matches.

/// A streak leads through the area's players from the weakest up, and then on to the computer's teams.
std::optional<int> nextRival(const Club& club, const Entry& entry) {
    // The streak is the index into the sorted rivals. With five other players in the area, streaks
    // 0 to 4 meet them in turn; streak 5 meets the sixth rival, a computer-run club, because 5 + 1
    // divides by 3; streaks 6 and 7 get no club, and streak 8 gets the ninth rival. An empty
    // result stands for a generated team.
    std::vector<Entrant> rivals = ChallengeStandings(club.world(), seasonNow(club)).within(entry.area);
    std::erase_if(rivals, [&](const Entrant& rival) { return rival.clubId == club.id(); });
    // The pair compares isComputer first, and false sorts before true, so players come first
    // whatever their strength. Equal strengths keep the order of the standings.
    std::ranges::stable_sort(
        rivals, {}, [](const Entrant& rival) { return std::pair(rival.isComputer, rival.strength); });
    if (entry.streak >= std::ssize(rivals)) return std::nullopt;

    const Entrant& rival = rivals[entry.streak];
    if (rival.isComputer && (entry.streak + 1) % kComputerClubInterval != 0) return std::nullopt;
    return rival.clubId;
}

// The opponent found here is stored in the entry, and admit accepts no other. A new search
// overwrites the one before.
void searchOpponent(Call& call) {
    require(!isOff(call.club), Error::InfinityMatchTeamInfo_ComingSoonNewInfinitySeason);
    const Entry entry = entryOf(call.club);
    require(entry.area != 0 && call.data.integer("AreaID") == entry.area);

    const std::optional<int> rival = nextRival(call.club, entry);
    // For a generated team the area's id is stored. It cannot be 0 here, so admit can tell it from
    // no search at all.
    call.db.run("UPDATE challenge_entry SET OpponentID = ? WHERE ClubID = ? AND Season = ?",
                rival.value_or(entry.area), call.club.id(), seasonNow(call.club));
    if (!rival) return presentComputerOpponent(call);
    presentOpponent(call, call.world.club(*rival));
    call.reply.setParam(kParamClubFound);
}

MatchTerms admit(Club& club, int opponentId) {
    constexpr auto kCost = eOzmMatchPointDecrement::Challenge;
    constexpr auto kFatigue = eOzmMatchConditionDecrement::Challenge;
    const Entry entry = entryOf(club);
    require(!entry.closed && entry.opponentId != 0 && opponentId == entry.opponentId);

    // Clearing OpponentID makes each search good for one match; Playing marks the row in which
    // settle will book the result.
    club.world().db.run(
        "UPDATE challenge_entry SET OpponentID = 0, Playing = 1 WHERE ClubID = ? AND Season = ?", club.id(),
        seasonNow(club));
    if (opponentId != entry.area) return termsAgainst(club.world().club(opponentId), kCost, kFatigue);
    // A generated team has no club to take terms from. Its level grows with the streak: if the
    // group's level is 20, a streak of 4 gives 24.
    return {.matchPoints = toInt(kCost),
            .conditionPoints = toInt(kFatigue),
            .opponentName = {},
            .opponentLevel = GetGroupAILevel(groupOf(entry.area)) + entry.streak};
}

/// The match counts for the season in which it began.
void settle(Club& club, const Match& match) {
    // The row is found by Playing and not by the current season, so a match that ends after the
    // season has turned still reaches its own entry, unless closeSeason has cleared the flag.
    Database& db = club.world().db;
    if (match.won()) {
        // The right-hand sides read the row as it was before the UPDATE, so BestStreak has to add
        // the 1 itself: from a streak and a best of 4, both become 5.
        db.run(
            "UPDATE challenge_entry SET Playing = 0, Wins = Wins + 1, Streak = Streak + 1, "
            "BestStreak = max(BestStreak, Streak + 1) WHERE ClubID = ? AND Playing",
            club.id());
    } else {
        // Whatever is not a win ends the streak, but Wins and BestStreak stay.
        db.run("UPDATE challenge_entry SET Playing = 0, Streak = 0 WHERE ClubID = ? AND Playing", club.id());
    }
}

// The season's end.

/// Mails a reward as the table writes it, such as "200HP".
void mailReward(Club& club, const std::string& reward) {
    const int item = reward.ends_with("HP") ? kItemHP : reward.ends_with("GP") ? kItemGP : kItemSP;
    // stoi reads the number in front and ignores the unit, but throws if the text does not start
    // with a number.
    sendMail(club, {MailTitle::Challenge, item, std::stoi(reward)});
}

// A band is an index into the group's reward list, and one past its end pays nothing. The streak's
// band comes before the wins' band.
void mailRewards(Club& club, int group, std::size_t streakBand, std::size_t winBand) {
    const sDataChallengeReward table = club.world().tables.GetChallengeGroupReward(group);
    if (streakBand < table.szKeyReward1.size()) mailReward(club, table.szKeyReward1[streakBand]);
    if (winBand < table.szKeyReward2.size()) mailReward(club, table.szKeyReward2[winBand]);
}

// Fixes the club's four ranks in its row, where newSeasonAlarm and lastSeasonRanks read them
// later. Closed keeps closePastSeasons from paying the season twice, and with Playing cleared a
// late result no longer changes it.
void closeSeason(Club& club, int season, int area) {
    const ChallengeStandings standings(club.world(), season);
    const int winRank = standings.rankOf(club.id(), groupRangeOf(area), RankType::Wins);
    const int winTotalRank = standings.rankOf(club.id(), kWholeMap, RankType::Wins);
    const int streakRank = standings.rankOf(club.id(), groupRangeOf(area), RankType::Streak);
    const int streakTotalRank = standings.rankOf(club.id(), kWholeMap, RankType::Streak);
    club.world().db.run(
        "UPDATE challenge_entry SET Closed = 1, Playing = 0, WinRank = ?, WinTotalRank = ?, "
        "StreakRank = ?, StreakTotalRank = ? WHERE ClubID = ? AND Season = ?",
        winRank, winTotalRank, streakRank, streakTotalRank, club.id(), season);
    // The ranks are all 0 for a club without a win, which gets neither mail nor alarm.
    if (winRank == 0) return;

    using OzmGlobal::challengeGroupRewardBand, OzmGlobal::challengeOverallRewardBand;
    mailRewards(club, groupOf(area), challengeGroupRewardBand(streakRank), challengeGroupRewardBand(winRank));
    mailRewards(club, kOverallGroup, challengeOverallRewardBand(streakTotalRank),
                challengeOverallRewardBand(winTotalRank));
    club.raise(Alarm::ChallengeNewSeason);
}

void closePastSeasons(Club& club) {
    World& world = club.world();
    // Say season 12 ended 20 minutes ago. An idle entry of 12 is closed, as 12 < 13. One with a
    // match on is compared with the season of an hour ago, which is still 12, so it waits; once
    // the hour has passed it is closed with the match unfinished.
    for (const auto& [season, area] :
         world.db.all<int, int>("SELECT Season, AreaID FROM challenge_entry "
                                "WHERE ClubID = ? AND NOT Closed AND Season < iif(Playing, ?, ?)",
                                club.id(), Calendar::season(world.now - kLastMatchGrace), seasonNow(club))) {
        closeSeason(club, season, area);
    }
}

void newSeasonAlarm(Call& call) {
    // WinRank is above 0 only in a closed season in which the club won a match, so the newest such
    // row is the one to announce. The leading 0 keeps a place for the year.
    Rows<Result> results = call.db.rows<Result>(
        "SELECT 0, Season, AreaID, Wins, WinRank, WinTotalRank, BestStreak, StreakRank, StreakTotalRank "
        "FROM challenge_entry WHERE ClubID = ? AND WinRank > 0 ORDER BY Season DESC LIMIT 1",
        call.club.id());
    require(!results.empty());

    Row<Result>& result = results.front();
    // The column holds the raw season number up to here, so it is read before the round overwrites
    // it.
    const int season = result[Result::SeasonRound].integer();
    result[Result::SeasonYear] = Calendar::yearOf(season);
    result[Result::SeasonRound] = Calendar::roundOf(season);
    call.reply.set(result);
}

/// By the best streak: in the group, and overall.
std::tuple<int, int> lastSeasonRanks(const Club& club) {
    // Both are 0 if the club did not enter last season, won nothing in it or has not had it closed
    // yet.
    return club.world()
        .db
        .first<int, int>(
            "SELECT StreakRank, StreakTotalRank FROM challenge_entry WHERE ClubID = ? AND Season = ?",
            club.id(), seasonNow(club) - 1)
        .value_or(std::tuple(0, 0));
}

void summarize(Club& club, Row<eOzmMSGHomeChallengeInfo>& row) {
    using enum eOzmMSGHomeChallengeInfo;
    const Entry entry = entryOf(club);
    row[Off] = isOff(club);
    row[AreaID] = entry.area;
    row[CurCount] = entry.streak;
    row[MaxCount] = entry.bestStreak;
    // The rankings leave out clubs without a win, so there is no rank to look up and the standings
    // need not be built.
    if (entry.wins == 0) return;

    const ChallengeStandings standings(club.world(), seasonNow(club));
    row[Rank] = standings.rankOf(club.id(), groupRangeOf(entry.area), RankType::Streak);
    row[TotalRank] = standings.rankOf(club.id(), kWholeMap, RankType::Streak);
    std::tie(row[PrevRank], row[PrevTotalRank]) = lastSeasonRanks(club);
}

void reportLastSeason(Club& club, Row<eOzmMSGLastSeasonRankInfo>& row) {
    using enum eOzmMSGLastSeasonRankInfo;
    std::tie(row[ChallengeRank], row[ChallengeTotalRank]) = lastSeasonRanks(club);
}

}  // namespace

// A challenge match passes through searchOpponent, admit and settle in that order. Past seasons
// are closed by the visit hook, so a club that stays away keeps its last one open.
void installChallenge(Features& features) {
    using enum eOzmMessage;
    features.schema("challenge", {kTables});
    features.onVisit(closePastSeasons);
    features.query(InfinityInfo, info);
    features.query(InfinityRankerList, rankerList);
    features.action(InfinityAreaJoin, joinArea);
    features.query(InfinityMatchTeamInfo, searchOpponent);
    features.query(NewInfinitySeasonAlarm, newSeasonAlarm);
    features.competition(eOzmMatchType::Challenge, {admit, settle});
    features.fillIn<eOzmMSGHomeChallengeInfo>(summarize);
    features.fillIn<eOzmMSGLastSeasonRankInfo>(reportLastSeason);
}

}  // namespace ozm::local
