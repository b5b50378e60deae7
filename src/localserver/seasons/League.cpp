// The league: a club's place in a group, its eight matches a day, and promotion and relegation.

#include <algorithm>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/match/Opponents.hpp"
#include "localserver/seasons/LeagueGroup.hpp"
#include "localserver/seasons/Scorers.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

// Seats and matches are those of the running season. Only a player's match has a time in Started.
constexpr const char* kFirstTables = R"(
    CREATE TABLE league_seat (
        Seat INTEGER PRIMARY KEY,
        League INT NOT NULL,
        GroupID INT NOT NULL,
        StandIn INT NOT NULL,
        ClubID INT UNIQUE REFERENCES club ON DELETE SET NULL);
    CREATE INDEX league_seat_of_group ON league_seat (League, GroupID);
    CREATE TABLE league_match (
        Challenger INT NOT NULL,
        Daily INT NOT NULL,
        Opponent INT NOT NULL,
        Goals INT NOT NULL,
        Conceded INT NOT NULL,
        Started INT,
        Playing INT NOT NULL DEFAULT 0,
        PRIMARY KEY (Challenger, Daily, Opponent)) WITHOUT ROWID;
    CREATE TABLE league_history (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL, Year INT NOT NULL, Round INT NOT NULL,
        League INT NOT NULL, GroupID INT NOT NULL,
        Win INT NOT NULL, Draw INT NOT NULL, Lose INT NOT NULL, Rank INT NOT NULL,
        PRIMARY KEY (ClubID, Season)) WITHOUT ROWID;
)";

using Standing = LeagueGroup::Standing;

constexpr auto kType = eOzmMatchType::LumenLeague;
// The card counters that settle credits and playerRecordList reads; both must use the same pair.
constexpr Tallies kTallies{&Card::leagueTotal, &Card::leagueSeason};
constexpr int kEntryLevel = OzmGlobal::limitLvLumenLeague;
constexpr int kLeastWorldGroups = 3;

MatchDay today(World& world) {
    return matchDayOf(world, kType);
}

// Covers the groups that have seats already. A group drawn later in the day plays this day, and
// the earlier ones, inside LeagueGroup::drawn.
void beginDay(World& world, MatchDay day) {
    for (const LeagueGroup& group : LeagueGroup::all(world)) group.playComputerMatches(day.daily);
}

// Playing is 1 from admit until settle, so this finds kick-offs after the given time whose result
// has not come.
bool isPlayingSince(World& world, Time time) {
    return world.db.exists("SELECT 1 FROM league_match WHERE Playing AND Started > ?", time);
}

// Records the season for one player's club, moves it between leagues and mails its reward. An
// unranked club that would stay where it is leaves no trace; one that moves gets the history row
// and the alarm, but no reward.
void finishSeason(Club club, const LeagueGroup& group, const Standing& standing, int season) {
    World& world = club.world();
    const int move = OzmGlobal::GetLumenLeagueState(group.league(), group.number(), standing.rank);
    if (standing.rank == kUnranked && move == 0) return;

    const Results& results = standing.results;
    // The key is the club and the season, so a season can be closed only once for each club.
    world.db.run("INSERT INTO league_history VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", club.id(), season,
                 Calendar::yearOf(season), Calendar::roundOf(season), group.league(), group.number(),
                 results.wins, results.draws, results.losses, standing.rank);
    // The move is added to the league number: from league 3, a move of -1 leads to league 2. The
    // club gets its new seat later, when place reads this column.
    club.set(ClubColumn::LumenLeagueLeagueID, group.league() + move);
    club.raise(Alarm::LumenLeagueNewSeason);
    if (standing.rank == kUnranked) return;

    // Leagues count from 1 and the list from 0, so league 1 reads entry 0.
    const sDataLumenLeague& rewards = world.tables.m_listLumenLeague[group.league() - 1];
    const int band = OzmGlobal::leagueRewardBand(standing.rank);
    mailSeasonReward(club, MailTitle::League, rewards.szKeyRewardGP[band], rewards.szKeyRewardSP[band]);
}

// The tables are computed from the seats and matches, so every club must be finished before either
// is deleted. Once the seats are gone, LeagueGroup::of finds no group and the next visit places
// the club anew.
void closeSeason(World& world, int season) {
    for (const LeagueGroup& group : LeagueGroup::all(world)) {
        for (const Standing& standing : group.table(kDaysInSeason)) {
            if (!standing.isComputer) finishSeason(world.club(standing.clubId), group, standing, season);
        }
    }
    world.db.run("DELETE FROM league_match");
    world.db.run("DELETE FROM league_seat");
    world.db.run(
        "UPDATE card SET LumenLeagueSeasonMatch = 0, LumenLeagueSeasonGoal = 0, LumenLeagueSeasonAssist = 0 "
        "WHERE LumenLeagueSeasonMatch > 0");
}

/// Players fill one group before the next is drawn, so that they meet each other.
void place(Club& club, MatchDay day) {
    World& world = club.world();
    // A club that was never placed has 0 here and starts in league 1.
    int league = std::max(club.get(ClubColumn::LumenLeagueLeagueID), 1);
    int number = 1;
    while (!LeagueGroup::drawn(world, league, number, day).seat(club)) {
        // The master league has a single group. When players hold all of it, the club goes to the
        // world league, where the search begins at group 1 because number has not moved.
        if (league == kMasterLeague) {
            league = kWorldLeague;
        } else {
            ++number;
        }
    }
    // Stored again because a full master league changes it.
    club.set(ClubColumn::LumenLeagueLeagueID, league);
}

/// A club is placed only in the seasons in which it looks in, so an absence does not send it down and down.
void visit(Club& club) {
    // This comes first: it may close the old season and delete its seats, and only then does the
    // lookup below tell whether the club needs a place in the present one.
    catchUp(club.world(), {kType, beginDay, isPlayingSince, closeSeason});
    if (LeagueGroup::of(club) || club.level() < kEntryLevel) return;
    if (const MatchDay day = today(club.world()); !day.isOff) place(club, day);
}

// The club must hold a seat in the group, as the found entry is used unchecked. Callers pass the
// group that LeagueGroup::of gave for the same club.
Standing standingOf(const Club& club, const LeagueGroup& group, int daily) {
    const std::vector<Standing> table = group.table(daily);
    return *std::ranges::find(table, club.id(), &Standing::clubId);
}

// Seen from the challenger's side alone. A match that the opponent started is another row and does
// not close this fixture, so two players can meet twice a day, once at each one's challenge.
LeagueMatchState stateOf(World& world, int seat, int opponent, int daily) {
    using enum LeagueMatchState;
    if (seat == opponent) return None;
    if (const auto played = world.db.first<int>(
            "SELECT Goals - Conceded FROM league_match WHERE Challenger = ? AND Daily = ? AND Opponent = ?",
            seat, daily, opponent)) {
        // A stored 2-2 gives 0 and Drawn, and 0-3 gives -3 and Lost. A match still being played
        // holds the forfeit's score, so it shows as Lost until settle.
        const auto [lead] = *played;
        return lead > 0 ? Won : lead == 0 ? Drawn : Lost;
    }
    const MatchDay day = today(world);
    // An unplayed fixture is open on the current day only; those of earlier days have lapsed.
    return daily == day.daily && !day.isOff ? Open : None;
}

// The challenger is a seat, not a club id. Without one, each row's state is None, as for a group
// that the viewer does not play in.
void sendTable(Call& call, const LeagueGroup& group, int daily, std::optional<int> challenger) {
    Rows<eOzmMSGLumenLeagueClub> rows;
    for (const Standing& standing : group.table(daily)) {
        const Club club(call.world, standing.clubId);
        const Results& results = standing.results;
        rows.emplace_back(
            daily, standing.rank, club.id(), club.name(), club.text(ClubColumn::Nation), club.level(),
            club.get(ClubColumn::TeamEmblem), results.wins, results.draws, results.losses, results.goals,
            results.conceded,
            challenger ? stateOf(call.world, *challenger, standing.seat, daily) : LeagueMatchState::None);
    }
    call.reply.set(rows);
}

void leagueInfo(Call& call) {
    using enum eOzmMSGLumenLeagueInfo;
    const MatchDay day = today(call.world);
    Row<eOzmMSGLumenLeagueInfo> row;
    nameSeason(row, day);
    row[Daily] = day.daily;
    // A club without a seat still gets the season and the day; League and Group keep the row's
    // initial values.
    if (const auto group = LeagueGroup::of(call.club)) {
        row[League] = group->league();
        row[Group] = group->number();
    }
    call.reply.set(row);
}

/// A screen that was left open over a season's end names last season's group, and is shown the present one.
void clubList(Call& call) {
    // A later day is lowered to today: day 3, asked for on day 2, shows day 2.
    const int daily = std::min(call.data.integer("Daily", 1, kDaysInSeason), today(call.world).daily);
    const auto group = LeagueGroup::of(call.club);
    require(group.has_value());
    sendTable(call, *group, daily, group->seatOf(call.club.id()));
}

void otherLeagueInfo(Call& call) {
    const int league = call.data.integer("League", kWorldLeague, kMasterLeague);
    // A league without seats counts as one group, and the world league as at least three, so there
    // is something to show before any player arrives.
    const int groups =
        std::max(call.db.value("SELECT max(GroupID) FROM league_seat WHERE League = ?", league),
                 league == kWorldLeague ? kLeastWorldGroups : 1);
    // Limiting the number to the known groups keeps a request from drawing groups at will: with
    // two groups in an ordinary league, a request for group 9 shows group 2.
    const int number = std::min(call.data.integer("Group", 1), groups);
    const MatchDay day = today(call.world);
    // Looking at a group that has no seats yet draws it, so this query can write seats and
    // matches.
    sendTable(call, LeagueGroup::drawn(call.world, league, number, day), day.daily, std::nullopt);
    call.reply.setParam(groups);
}

struct Fixture {
    int challenger = 0;
    int daily = 0;
    int opponent = 0;
};

Fixture openFixture(Club& club, int opponentId) {
    const MatchDay day = today(club.world());
    require(!day.isOff, Error::TQLeagueMatchTeamInfo_ComingSoonNewTQSeason);
    const auto group = LeagueGroup::of(club);
    require(group && opponentId != club.id() && group->seatOf(opponentId),
            Error::TQLeagueMatchTeamInfo_IsNotSameTQLeague);

    const Fixture fixture{*group->seatOf(club.id()), day.daily, *group->seatOf(opponentId)};
    require(stateOf(club.world(), fixture.challenger, fixture.opponent, day.daily) == LeagueMatchState::Open,
            Error::TQLeagueMatchTeamInfo_TQLeagueMatchDayMaxOver);
    return fixture;
}

void matchTeamInfo(Call& call) {
    const int opponentId = call.data.integer("MatchClubID");
    // Called for its checks only, so that an opponent who cannot be played is refused before being
    // presented.
    openFixture(call.club, opponentId);
    presentOpponent(call, call.world.club(opponentId));
}

// The fixture is checked again here, since the day may have turned or the match may have been
// played since matchTeamInfo.
MatchTerms admit(Club& club, int opponentId) {
    World& world = club.world();
    const Fixture fixture = openFixture(club, opponentId);
    // A forfeit stands in the table from the kick-off until the result comes, so that leaving a match gains
    // nothing.
    world.db.run("INSERT INTO league_match VALUES (?, ?, ?, ?, ?, ?, 1)", fixture.challenger, fixture.daily,
                 fixture.opponent, kForfeit.goals, kForfeit.conceded, world.now);
    return termsAgainst(world.club(opponentId), eOzmMatchPointDecrement::LumenLeague,
                        eOzmMatchConditionDecrement::LumenLeague);
}

// The row is found by the club's seat and the Playing flag, not by the date, so a match that runs
// past the end of its day still counts for the day of its kick-off.
void settle(Club& club, const Match& match) {
    const int recorded = club.world().db.run(
        "UPDATE league_match SET Goals = ?, Conceded = ?, Playing = 0 "
        "WHERE Playing AND Challenger = (SELECT Seat FROM league_seat WHERE ClubID = ?)",
        match.goals, match.conceded, club.id());
    // No row is updated when none is in progress, for instance after closeSeason has emptied the
    // table. The last argument then tells creditAppearances that the result was not recorded.
    creditAppearances(club, match, kTallies, recorded > 0);
}

void playerRecordList(Call& call) {
    const MatchDay day = today(call.world);
    std::vector<ScoringClub> clubs;
    if (const auto group = LeagueGroup::of(call.club)) {
        for (const Standing& standing : group->table(day.daily))
            clubs.push_back({standing.clubId, standing.results});
    }
    listScorers(call, clubs, kTallies, day.season);
}

void seasonHistory(Call& call) {
    call.reply.set(call.db.rows<eOzmMSGLumenLeagueSeasonHistory>(
        "SELECT Year, Round, League, GroupID, Win, Draw, Lose, Rank FROM league_history WHERE ClubID = ? "
        "ORDER BY Season DESC",
        call.club.id()));
}

// Answers with the newest season in the club's history. Without one, the error depends on whether
// today is a day off.
void newSeasonAlarm(Call& call) {
    const auto last = call.db.rows<eOzmMSGLumenLeagueNewSeason>(
        "SELECT Year, Round, League, GroupID, Rank FROM league_history WHERE ClubID = ? "
        "ORDER BY Season DESC LIMIT 1",
        call.club.id());
    require(!last.empty(), today(call.world).isOff ? Error::NewTQSeasonAlarm_IsNotMadeNewTQSeason
                                                   : Error::NewTQSeasonAlarm_IsNotExistTQSeason);
    call.reply.set(last.front());
}

int rankOrZero(int rank) {
    return rank == kUnranked ? 0 : rank;
}

// Without a seat, only the season's name is filled in.
void summarise(Club& club, Row<eOzmMSGHomeLumenLeagueInfo>& row) {
    using enum eOzmMSGHomeLumenLeagueInfo;
    const MatchDay day = today(club.world());
    nameSeason(row, day);
    const auto group = LeagueGroup::of(club);
    if (!group) return;

    const Standing standing = standingOf(club, *group, day.daily);
    row[LeagueID] = group->league();
    row[GroupID] = group->number();
    row[Rank] = rankOrZero(standing.rank);
    row[Win] = standing.results.wins;
    row[Draw] = standing.results.draws;
    row[Lose] = standing.results.losses;
    // Counts the club's own challenges of the day, one in progress included, but not the matches
    // that others started against it.
    row[MatchCount] = club.world().db.value(
        "SELECT count(*) FROM league_match WHERE Challenger = ? AND Daily = ?", standing.seat, day.daily);
    // On day 1 this asks for day 0, which has no matches, so nobody is ranked and the row gets 0.
    row[PrevRank] = rankOrZero(standingOf(club, *group, day.daily - 1).rank);
}

void addToProfile(Club& club, Row<eOzmMSGChatClubInfo>& row) {
    using enum eOzmMSGChatClubInfo;
    const auto group = LeagueGroup::of(club);
    if (!group) return;
    row[LumenLeagueGroupID] = group->number();
    // The last day of the season serves as "up to now", as later days have no matches yet.
    row[LumenLeagueRank] = rankOrZero(standingOf(club, *group, kDaysInSeason).rank);
}

void addLastRank(Club& club, Row<eOzmMSGLastSeasonRankInfo>& row) {
    World& world = club.world();
    // Looks at the season just before this one alone. A club that missed it gets 0, even if its
    // history holds older ranks.
    row[eOzmMSGLastSeasonRankInfo::LumenLeagueRank] =
        rankOrZero(world.db.value("SELECT Rank FROM league_history WHERE ClubID = ? AND Season = ?",
                                  club.id(), today(world).season - 1));
}

}  // namespace

// Ties the parts together: visit keeps season and seat up to date, admit and settle enclose a
// match, and the fillIn functions add league figures to rows that other features send.
void installLeague(Features& features) {
    features.schema("league", {kFirstTables});
    features.onVisit(visit);
    features.competition(kType, {admit, settle});
    features.fillIn<eOzmMSGHomeLumenLeagueInfo>(summarise);
    features.fillIn<eOzmMSGLastSeasonRankInfo>(addLastRank);
    features.fillIn<eOzmMSGChatClubInfo>(addToProfile);

    features.query(eOzmMessage::TQLeagueInfo, leagueInfo);
    features.query(eOzmMessage::TQLeagueClubList, clubList);
    features.query(eOzmMessage::TQLeagueOtherLeagueInfo, otherLeagueInfo);
    features.query(eOzmMessage::TQLeagueMatchTeamInfo, matchTeamInfo);
    features.query(eOzmMessage::TQLeaguePlayerRecordList, playerRecordList);
    features.query(eOzmMessage::TQLeagueSeasonHistory, seasonHistory);
    features.query(eOzmMessage::NewTQSeasonAlarm, newSeasonAlarm);
}

}  // namespace ozm::local
