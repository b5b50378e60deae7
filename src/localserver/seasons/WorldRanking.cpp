// The world ranking: entry, the search for an opponent, fifteen matches a day, and the season's rewards.

#include <algorithm>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/match/Opponents.hpp"
#include "localserver/seasons/RankingTable.hpp"
#include "localserver/seasons/Scorers.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

// Entries and days are those of the running season. Found is the opponent that the last search named.
// A match is stored as given up until its result comes.
constexpr const char* kFirstTables = R"(
    CREATE TABLE ranking_entry (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE,
        PrevPoint INT NOT NULL,
        Win INT NOT NULL DEFAULT 0, Draw INT NOT NULL DEFAULT 0, Lose INT NOT NULL DEFAULT 0,
        Goals INT NOT NULL DEFAULT 0, Conceded INT NOT NULL DEFAULT 0,
        Found INT NOT NULL DEFAULT 0);
    CREATE TABLE ranking_day (
        ClubID INT NOT NULL REFERENCES ranking_entry ON DELETE CASCADE,
        Daily INT NOT NULL,
        Point INT NOT NULL,
        PRIMARY KEY (ClubID, Daily)) WITHOUT ROWID;
    CREATE TABLE ranking_match (
        ID INTEGER PRIMARY KEY,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL, Daily INT NOT NULL, Started INT NOT NULL,
        OpponentID INT NOT NULL, OpponentName TEXT NOT NULL,
        Goals INT NOT NULL, Conceded INT NOT NULL, Playing INT NOT NULL);
    CREATE INDEX ranking_match_of_club ON ranking_match (ClubID, Season, Daily);
    CREATE TABLE ranking_history (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL, Year INT NOT NULL, Round INT NOT NULL,
        Point INT NOT NULL, Win INT NOT NULL, Draw INT NOT NULL, Lose INT NOT NULL, Rank INT NOT NULL,
        PRIMARY KEY (ClubID, Season)) WITHOUT ROWID;
)";

constexpr auto kType = eOzmMatchType::WorldRanking;
// The same pair serves settle and the scorers' list, so both work on the same fields of a card.
constexpr Tallies kTallies{&Card::rankingTotal, &Card::rankingSeason};
constexpr int kLeadersListed = 30;
constexpr int kNeighboursListed = 12;
constexpr int kNeighboursAbove = 3;
constexpr int kMatchesListed = 20;
constexpr int kCandidates = 6;
/// A player's club is taken to be this much nearer in strength than it is, so that players meet.
constexpr int kPreferenceForPlayers = 10;
/// The best scorers are looked for in so many of the clubs with the most goals, and in the own club.
constexpr std::size_t kScoringClubs = 10;

// The day the ranking has reached, not the clock's. It lags behind while an old season waits for
// its last match, and then isOff is set.
MatchDay today(World& world) {
    return matchDayOf(world, kType);
}

bool hasEntered(const Club& club) {
    return club.world().db.exists("SELECT 1 FROM ranking_entry WHERE ClubID = ?", club.id());
}

// Counts rows from kick-off on, since admit stores the match before it is played. A match that was
// given up therefore uses up one of the day's matches too.
int matchesOfDay(const Club& club, MatchDay day) {
    return club.world().db.value(
        "SELECT count(*) FROM ranking_match WHERE ClubID = ? AND Season = ? AND Daily = ?", club.id(),
        day.season, day.daily);
}

// Matches that began at or before the given time do not hold the season open. countLeftMatches
// settles those when the season closes.
bool isPlayingSince(World& world, Time time) {
    return world.db.exists("SELECT 1 FROM ranking_match WHERE Playing AND Started > ?", time);
}

// Files the final standing and sends the reward. The plain INSERT relies on a season being closed
// once for a club, as the history's key is the club and the season. The rank must be above 0,
// because it chooses the reward row, and closeSeason sees to that.
void finishSeason(Club club, const Entrant& entrant, int season) {
    World& world = club.world();
    const Results& results = entrant.results;
    world.db.run("INSERT INTO ranking_history VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", club.id(), season,
                 Calendar::yearOf(season), Calendar::roundOf(season), entrant.points, results.wins,
                 results.draws, results.losses, entrant.rank);
    club.raise(Alarm::WorldRankingNewSeason);
    const sDataWorldRanking& reward =
        world.tables.m_listWorldRanking[OzmGlobal::worldRankingRewardRow(entrant.rank)];
    mailSeasonReward(club, MailTitle::WorldRanking, reward.szKeyRewardGP, reward.szKeyRewardSP);
}

/// The season closes only when no match has been played for an hour, so one still without a result was left.
/// It counts as it would at the club's next kick-off, which then finds nothing to settle.
void countLeftMatches(World& world, int season) {
    for (const auto& [clubId, opponentId, daily] : world.db.all<int, int, int>(
             "SELECT ClubID, OpponentID, Daily FROM ranking_match WHERE Playing AND Season = ?", season)) {
        // The day comes from the match's own row, so the result counts for the day of its kick-off
        // and not for the day of closing.
        recordRankingMatch(world, clubId, opponentId, kForfeit, daily);
    }
    // Must follow the loop, which finds its matches by the same flag. Once it is cleared, settle
    // no longer takes a late result for one of this season.
    world.db.run("UPDATE ranking_match SET Playing = 0 WHERE Playing AND Season = ?", season);
}

// The order matters. Left matches are counted first because they still change points and ranks,
// then the table is read and the rewards are paid, and only then are the season's entries cleared.
// Computer-run clubs, and clubs still at rank 0, get neither a history row nor a reward.
void closeSeason(World& world, int season) {
    countLeftMatches(world, season);
    for (const Entrant& entrant : rankingTable(world)) {
        if (!entrant.isComputer && entrant.rank > 0)
            finishSeason(world.club(entrant.clubId), entrant, season);
    }
    // Has to run before the entries are deleted, since they tell which clubs took part.
    world.db.run("UPDATE club SET WorldRankingPoint = ? WHERE ID IN (SELECT ClubID FROM ranking_entry)",
                 kRankingStartPoints);
    // The points of each day go as well, as ranking_day is declared to cascade from the entry.
    world.db.run("DELETE FROM ranking_entry");
    // The matches of the season just closed stay, so matchHistory can still show them. With season
    // 12 closing, those of season 11 and earlier are removed.
    world.db.run("DELETE FROM ranking_match WHERE Season < ?", season);
    // A card gains goals and assists only together with a match, so testing the match count finds
    // each card that needs a reset.
    world.db.run(
        "UPDATE card SET WorldRankingSeasonMatch = 0, WorldRankingSeasonGoal = 0, WorldRankingSeasonAssist = "
        "0 "
        "WHERE WorldRankingSeasonMatch > 0");
}

// The handlers below read the stored day and never move it on themselves. This visit is what
// brings it up to the clock.
void visit(Club& club) {
    catchUp(club.world(), {kType, beginRankingDay, isPlayingSince, closeSeason});
}

/// The points at the end of each day that is over.
Rows<eOzmMSGWorldRankingDaily> finishedDays(Call& call, MatchDay day) {
    Rows<eOzmMSGWorldRankingDaily> rows;
    int points = kRankingStartPoints;
    // The running day is left out because its points can still change. On day 4 this gives days 1
    // to 3, but once the season is off, day 4 is over too and is included.
    for (int daily = 1; daily < day.daily || (day.isOff && daily == day.daily); ++daily) {
        // A day without a row repeats the points of the day before, or the starting points if
        // there was none. With rows for days 1 and 3 only, day 2 shows the points of day 1.
        if (const auto changed = call.db.first<int>(
                "SELECT Point FROM ranking_day WHERE ClubID = ? AND Daily = ?", call.club.id(), daily)) {
            std::tie(points) = *changed;
        }
        rows.emplace_back(daily, points);
    }
    return rows;
}

void rankingInfo(Call& call) {
    const MatchDay day = today(call.world);
    Row<eOzmMSGWorldRankingInfo> row;
    nameSeason(row, day);
    row[eOzmMSGWorldRankingInfo::Join] = hasEntered(call.club);
    row[eOzmMSGWorldRankingInfo::DailyMatchCount] = matchesOfDay(call.club, day);
    call.reply.set(row);
    call.reply.set(finishedDays(call, day));
}

void join(Call& call) {
    // An entry made while the old season waits to close would be deleted along with that season's
    // entries.
    require(!today(call.world).isOff, Error::LeagueJoin_ComingSoonNewSeason);
    require(call.club.level() >= OzmGlobal::limitLvWorldRanking && !hasEntered(call.club));
    enterRanking(call.world, call.club.id());
}

// The values must stand in the order of the message's columns. The club is looked up for each row,
// so callers first cut the table down to the places they send.
Row<eOzmMSGWorldRankingRanker> rowOf(World& world, const Entrant& entrant) {
    const Club club(world, entrant.clubId);
    const Results& results = entrant.results;
    return {club.id(),
            club.name(),
            club.text(ClubColumn::Nation),
            club.level(),
            club.get(ClubColumn::TeamEmblem),
            entrant.points,
            results.wins,
            results.draws,
            results.losses,
            results.goals,
            results.conceded,
            entrant.previousPoints,
            entrant.rank};
}

/// A club that has not entered sees itself at the foot of the table.
void rankerList(Call& call) {
    const auto type = call.data.choice("RankerType", RankerType::NearOwnClub, RankerType::Leaders);
    std::vector<Entrant> table = rankingTable(call.world);
    // The added row also makes sure that the search below finds the own club. Otherwise own would
    // be one past the end, and table[own] would read outside the table.
    if (!hasEntered(call.club)) table.push_back({.clubId = call.club.id(), .points = kRankingStartPoints});
    const int own =
        static_cast<int>(std::ranges::find(table, call.club.id(), &Entrant::clubId) - table.begin());

    // For the neighbours the window starts three places above the own club, but not before the
    // top. With own at index 10 it covers 7 to 18, and with own at 1 it covers 0 to 11.
    const int first = type == RankerType::Leaders ? 0 : std::max(own - kNeighboursAbove, 0);
    // Near the foot the window is cut and not shifted up: in a table of 100 with own at index 98,
    // indices 95 to 99 are sent.
    const int end = std::min(first + (type == RankerType::Leaders ? kLeadersListed : kNeighboursListed),
                             static_cast<int>(table.size()));
    Rows<eOzmMSGWorldRankingRanker> rows;
    for (int place = first; place < end; ++place) rows.push_back(rowOf(call.world, table[place]));
    // The own club closes the list of leaders wherever it stands, even if it is already among
    // them.
    if (type == RankerType::Leaders) rows.push_back(rowOf(call.world, table[own]));
    call.reply.set(rows);
}

// Both the search and the kick-off pass through here, so a change of day or a used-up allowance
// between the two is still noticed. It hands back the day so that the caller works with the one
// that was checked.
MatchDay requireMayPlay(Club& club) {
    const MatchDay day = today(club.world());
    // Without an entry, the club's screen is still showing the season that has ended.
    require(!day.isOff && hasEntered(club), Error::LeagueMatchTeamSearch_ComingSoonNewSeason);
    // The match about to start has no row yet, hence the strict comparison: the last one allowed
    // starts when one fewer than the limit is stored.
    require(matchesOfDay(club, day) < kRankingMatchesADay,
            Error::LeagueMatchTeamSearch_LeagueMatchDayMaxOver);
    return day;
}

/// Finds a club of about the same strength that the caller has not played today.
void searchOpponent(Call& call) {
    const MatchDay day = requireMayPlay(call.club);
    // Sorted by the gap in strength, with 10 added for computer-run clubs. A player's club 8 away
    // comes before a computer-run club of equal strength, as 8 is less than 10. At equal sums the
    // second sort key puts the player's club first.
    const std::vector<int> candidates = call.db.column(
        "SELECT ID FROM ranking_entry JOIN club ON ID = ClubID WHERE ID != ?1 AND ID NOT IN "
        "(SELECT OpponentID FROM ranking_match WHERE ClubID = ?1 AND Season = ?2 AND Daily = ?3) "
        "ORDER BY abs(Strength - ?4) + Computer * ?5, Computer LIMIT ?6",
        call.club.id(), day.season, day.daily, call.club.strength(), kPreferenceForPlayers, kCandidates);
    require(!candidates.empty(), Error::LeagueMatchTeamSearch_CannotSearchMatchTeam);

    const Club nearest(call.world, candidates.front());
    // A player's club in first place is taken outright. If a computer-run club leads, the dice
    // choose among all the candidates, so the caller does not always meet the nearest one.
    const Club opponent = nearest.isComputer() ? Club(call.world, call.dice.pick(candidates)) : nearest;
    // Ties the next kick-off to this search, because admit accepts only the opponent named here. A
    // new search replaces the old one.
    call.db.run("UPDATE ranking_entry SET Found = ? WHERE ClubID = ?", opponent.id(), call.club.id());
    presentOpponent(call, opponent);
}

MatchTerms admit(Club& club, int opponentId) {
    World& world = club.world();
    const MatchDay day = requireMayPlay(club);
    const Club opponent = world.club(opponentId);
    // Checks and uses up the search in one step. A row changes only if this opponent was the last
    // one found, and clearing Found means that another kick-off needs another search.
    require(world.db.run("UPDATE ranking_entry SET Found = 0 WHERE ClubID = ? AND Found = ?", club.id(),
                         opponentId) == 1);
    // Comes after the checks, so a refused kick-off costs none of the day's matches. The row opens
    // with 0 goals against kGoalsOfGivingUp, and Playing set to 1 marks it as waiting for its
    // result.
    world.db.run("INSERT INTO ranking_match VALUES (NULL, ?, ?, ?, ?, ?, ?, 0, ?, 1)", club.id(), day.season,
                 day.daily, world.now, opponentId, opponent.name(), kGoalsOfGivingUp);
    return termsAgainst(opponent, eOzmMatchPointDecrement::WorldRanking,
                        eOzmMatchConditionDecrement::WorldRanking);
}

// Closes what admit opened. The match's row takes the result in any case, while the ranking and
// the cards' season figures change only if the match belongs to the season that the ranking has
// reached.
void settle(Club& club, const Match& match) {
    World& world = club.world();
    const MatchDay day = today(world);
    // Must be asked before the update below, which clears Playing. A match from a closed season
    // fails this test, either by its season or because countLeftMatches has already cleared its
    // flag.
    const bool isInSeason = world.db.exists(
        "SELECT 1 FROM ranking_match WHERE ClubID = ? AND Season = ? AND Playing", club.id(), day.season);
    // Has no condition on the season, so a result can still close a row left open from an earlier
    // one.
    world.db.run("UPDATE ranking_match SET Goals = ?, Conceded = ?, Playing = 0 WHERE ClubID = ? AND Playing",
                 match.goals, match.forfeited ? kGoalsOfGivingUp : match.conceded, club.id());
    if (isInSeason)
        recordRankingMatch(world, club.id(), match.opponentId, {match.goals, match.conceded}, day.daily);
    // A forfeited match can count in the ranking, but it credits no cards and adds nothing to the
    // club's achievements.
    if (match.forfeited) return;

    creditAppearances(club, match, kTallies, isInSeason);
    club.increase(ClubColumn::AchieveLeague);
    // A result worth less than 0 points adds 0, so this total never falls here.
    club.increase(ClubColumn::AchieveLeaguePoint, std::max(rankingPointsFor(match.goals, match.conceded), 0));
}

void matchHistory(Call& call) {
    // Running matches are left out, since their rows hold the score of a match given up and would
    // show as defeats.
    call.reply.set(call.db.rows<eOzmMSGMatchHistory>(
        "SELECT OpponentID, OpponentName, Goals, Conceded, datetime(Started, 'unixepoch') FROM ranking_match "
        "WHERE ClubID = ? AND NOT Playing ORDER BY ID DESC LIMIT ?",
        call.club.id(), kMatchesListed));
}

void playerRecordList(Call& call) {
    std::vector<Entrant> table = rankingTable(call.world);
    // Clubs with equal goals keep their order from the ranking.
    std::ranges::stable_sort(table, std::greater(),
                             [](const Entrant& entrant) { return entrant.results.goals; });
    std::vector<ScoringClub> clubs;
    for (const Entrant& entrant : table) {
        // After the first ten the loop goes on only to find the own club. It is added once, either
        // among the ten or as an eleventh, and not at all if it has not entered.
        if (clubs.size() < kScoringClubs || entrant.clubId == call.club.id())
            clubs.push_back({entrant.clubId, entrant.results});
    }
    listScorers(call, clubs, kTallies, today(call.world).season);
}

void seasonHistory(Call& call) {
    call.reply.set(call.db.rows<eOzmMSGWorldRankingSeasonHistory>(
        "SELECT Year, Round, Point, Win, Draw, Lose, Rank FROM ranking_history WHERE ClubID = ? "
        "ORDER BY Season DESC",
        call.club.id()));
}

void newSeasonAlarm(Call& call) {
    const auto last = call.db.rows<eOzmMSGWorldRankingNewSeason>(
        "SELECT Year, Round, Point, Rank FROM ranking_history WHERE ClubID = ? ORDER BY Season DESC LIMIT 1",
        call.club.id());
    // Without a closed season to report, the answer depends on the state of the ranking: while a
    // season waits to close, its result may still come, otherwise there is none.
    require(!last.empty(), today(call.world).isOff ? Error::NewSeasonAlarm_IsNotMadeNewSeason
                                                   : Error::NewSeasonAlarm_IsNotExistSeason);
    call.reply.set(last.front());
}

void summarise(Club& club, Row<eOzmMSGHomeWorldRankingInfo>& row) {
    using enum eOzmMSGHomeWorldRankingInfo;
    const MatchDay day = today(club.world());
    nameSeason(row, day);
    // Leaves the remaining columns as they were. It also guards the call to value() below, which
    // throws on an empty optional.
    if (!hasEntered(club)) return;

    const Entrant entrant = entrantOf(club).value();
    row[Join] = true;
    row[Rank] = entrant.rank;
    row[Win] = entrant.results.wins;
    row[Draw] = entrant.results.draws;
    row[Lose] = entrant.results.losses;
    row[MatchCount] = matchesOfDay(club, day);
    row[PrevPoint] = entrant.previousPoints;
}

void addToProfile(Club& club, Row<eOzmMSGChatClubInfo>& row) {
    // A club without an entry leaves the column untouched.
    if (const auto entrant = entrantOf(club)) row[eOzmMSGChatClubInfo::WorldRankingRank] = entrant->rank;
}

void addLastRank(Club& club, Row<eOzmMSGLastSeasonRankInfo>& row) {
    World& world = club.world();
    // Counts back from the season reached, not from the clock. In season 12 this reads season 11,
    // and it still does so while 12 waits to close.
    row[eOzmMSGLastSeasonRankInfo::WorldRankingRank] =
        world.db.value("SELECT Rank FROM ranking_history WHERE ClubID = ? AND Season = ?", club.id(),
                       today(world).season - 1);
}

}  // namespace

void installWorldRanking(Features& features) {
    features.schema("worldRanking", {kFirstTables});
    features.onVisit(visit);
    // The two belong together: admit stores the row at kick-off, and settle later finds it by its
    // Playing flag.
    features.competition(kType, {admit, settle});
    features.fillIn<eOzmMSGHomeWorldRankingInfo>(summarise);
    features.fillIn<eOzmMSGLastSeasonRankInfo>(addLastRank);
    features.fillIn<eOzmMSGChatClubInfo>(addToProfile);

    features.query(eOzmMessage::LeagueInfo, rankingInfo);
    features.action(eOzmMessage::LeagueJoin, join);
    features.query(eOzmMessage::LeagueRankerList, rankerList);
    features.query(eOzmMessage::LeagueMatchTeamSearch, searchOpponent);
    features.query(eOzmMessage::LeagueHistory, matchHistory);
    features.query(eOzmMessage::LeaguePlayerRecordList, playerRecordList);
    features.query(eOzmMessage::LeagueSeasonHistory, seasonHistory);
    features.query(eOzmMessage::NewSeasonAlarm, newSeasonAlarm);
}

}  // namespace ozm::local
