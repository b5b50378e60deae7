// Matches against national teams. Every win takes the club a stage further against that nation.

#include "foundation/rules/CupRules.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/match/Opponents.hpp"
#include "localserver/model/Competition.hpp"
#include "localserver/model/Mail.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

// The all-stars can be played on these days of each week.
constexpr int kEventFirstDay = 2;
constexpr int kEventLastDay = 4;
constexpr int kRankersShown = 50;

// A computer-run club is credited with the wins that suit its level.
constexpr const char* kTables = R"(
    CREATE TABLE national_record (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Nation INT NOT NULL,
        Wins INT NOT NULL,
        PRIMARY KEY (ClubID, Nation));
    CREATE VIEW national_total (ClubID, Wins) AS
        SELECT ClubID, sum(Wins) FROM national_record GROUP BY ClubID
        UNION ALL
        SELECT ID, Level * Level * (30 + ID * 37 % 71) / 4000 FROM club WHERE Computer;
)";

// Returns 0 outside the event days, and isPlayable takes 0 to mean that the all-stars are closed.
int eventSecondsLeft(Time now) {
    const int day = Calendar::dayOfSeason(now);
    if (day < kEventFirstDay || day > kEventLastDay) return 0;
    // The end is the start of the week plus four whole days, so on day 2 more than two days can
    // still be left.
    return secondsUntil(Calendar::startOfSeason(Calendar::season(now)) + kEventLastDay * kDay, now);
}

// The nation list, the opponent preview and admit share this test, so a nation that is not listed
// is refused in the other two as well.
bool isPlayable(const World& world, int nation) {
    return world.tables.m_mapAMatchCoach.contains(nation) &&
           (nation != CupRules::kAllStarNation || eventSecondsLeft(world.now) > 0);
}

// The stage is one more than the wins against this nation. Without a win there is no row, which
// counts as 0 and gives stage 1; three wins give stage 4.
int stageAgainst(const Club& club, int nation) {
    return 1 + club.world().db.value("SELECT Wins FROM national_record WHERE ClubID = ? AND Nation = ?",
                                     club.id(), nation);
}

// Reads the view, which joins recorded wins with computed ones for computer-run clubs. At level
// 50, a club with ID 1 has 2500 * (30 + 37) / 4000, cut to 41 wins; the ID moves the factor
// between 30 and 100.
int totalWins(const Club& club) {
    return club.world().db.value("SELECT Wins FROM national_total WHERE ClubID = ?", club.id());
}

/// 0 for a club without a win. Clubs with equally many share a rank.
int rankOf(const Club& club) {
    const int wins = totalWins(club);
    // Counts the clubs with strictly more wins, so totals of 9, 7, 7 and 4 give ranks 1, 2, 2 and
    // 4.
    return wins == 0 ? 0
                     : 1 + club.world().db.value("SELECT count(*) FROM national_total WHERE Wins > ?", wins);
}

/// The best clubs, and last the caller's own.
Rows<eOzmMSGATeamRanker> rankers(const Club& club) {
    // The inner query cuts the list to the leaders before the join. Ranks within that cut equal
    // those over the whole view, because nobody left out has more wins. The order is stated again
    // outside, since a join does not promise to keep it.
    auto rows = club.world().db.rows<eOzmMSGATeamRanker>(
        "SELECT ID, Name, Nation, Level, rank() OVER (ORDER BY Wins DESC), Wins, TeamEmblem "
        "FROM (SELECT * FROM national_total ORDER BY Wins DESC, ClubID DESC LIMIT ?) "
        "JOIN club ON ID = ClubID ORDER BY Wins DESC, ID DESC",
        kRankersShown);
    // Added even if the club is among the leaders, so it can appear twice. The values must follow
    // the column order of the query above.
    rows.emplace_back(club.id(), club.name(), club.text(ClubColumn::Nation), club.level(), rankOf(club),
                      totalWins(club), club.get(ClubColumn::TeamEmblem));
    return rows;
}

void info(Call& call) {
    Rows<eOzmMSGATeamInfo> nations;
    for (const sDataAMatch_Coach& coach : call.tables.m_mapAMatchCoach) {
        if (isPlayable(call.world, coach.iNation))
            nations.emplace_back(coach.iNation, stageAgainst(call.club, coach.iNation));
    }
    call.reply.set(std::move(nations));
    call.reply.set(rankers(call.club));
    call.reply.setParam(eventSecondsLeft(call.now));
}

void presentNation(Call& call) {
    require(isPlayable(call.world, call.data.integer("ATeamID")));
    presentComputerOpponent(call);
}

// Checks the nation again, because the event may have closed since the list was sent. The stage
// becomes the opponent's level, so each win makes the next match against that nation harder.
MatchTerms admit(Club& club, int nation) {
    require(isPlayable(club.world(), nation));
    return {.matchPoints = toInt(eOzmMatchPointDecrement::AMatch),
            .conditionPoints = toInt(eOzmMatchConditionDecrement::AMatch),
            .opponentName = {},
            .opponentLevel = stageAgainst(club, nation)};
}

void settle(Club& club, const Match& match) {
    if (!match.won()) return;
    // The first win creates the row with 1 and later ones add to it, which moves stageAgainst on
    // by one.
    club.world().db.run(
        "INSERT INTO national_record VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET Wins = Wins + 1", club.id(),
        match.opponentId);
    sendMail(club, {MailTitle::NationalMatch, kItemGP, CupRules::kNationalWinGP});
}

}  // namespace

void installNationalMatches(Features& features) {
    features.schema("national", {kTables});
    features.query(eOzmMessage::ATeamInfo, info);
    features.query(eOzmMessage::ATeamMatchTeamInfo, presentNation);
    features.competition(eOzmMatchType::AMatch, {admit, settle});
    features.fillIn<eOzmMSGEventMatchCool>([](Club& club, Row<eOzmMSGEventMatchCool>& row) {
        row[eOzmMSGEventMatchCool::ATeamEvent] = eventSecondsLeft(club.world().now);
    });
    // The tournaments fill in other columns of this same row, so nothing but the national rank may
    // be set here.
    features.fillIn<eOzmMSGLastSeasonRankInfo>([](Club& club, Row<eOzmMSGLastSeasonRankInfo>& row) {
        row[eOzmMSGLastSeasonRankInfo::ATeamRank] = rankOf(club);
    });
}

}  // namespace ozm::local
