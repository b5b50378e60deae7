/*
 * Plays league and ranking matches against a server and checks tables, points, promotion, mails
 * and records as the clock is moved across days and seasons. A match takes two steps: start() asks
 * for it and remembers its identity, and report() sends the score for whatever was remembered
 * last. Time moves only through server.skip, so a test can stop a minute before a season ends.
 * Some results are read through messages, others straight from the database with SQL.
 */
#include "foundation/rules/SeasonRules.hpp"
#include "localserver/ServerTest.hpp"
#include "localserver/model/Unwatched.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using LeagueRow = eOzmMSGLumenLeagueClub;

constexpr auto kLeague = eOzmMatchType::LumenLeague;
constexpr auto kRanking = eOzmMatchType::WorldRanking;
// One full season, so skipping it lands at the same point of the next one.
constexpr int kWeek = kDaysInSeason * kDay;

TEST(UnwatchedMatches, FollowTheRatesOfTheEngine) {
    constexpr int kMatches = 20'000;
    Dice dice(1);
    for (const auto& [opponent, winRate] : {std::pair(100, 0.37), {90, 0.54}, {62, 0.88}}) {
        double wins = 0;
        double goals = 0;
        for (int match = 0; match < kMatches; ++match) {
            // The first side stays at 100 while the other weakens. A draw is no win, which is why
            // equal sides are expected at 0.37 and not near a half.
            const Score score = playUnwatched(dice, 100, opponent);
            wins += score.goals > score.conceded;
            goals += score.goals + score.conceded;
        }
        // Over 20,000 matches a rate of 0.37 has a standard error of about 0.0034, so the
        // tolerance of 0.02 is almost six of them.
        EXPECT_NEAR(wins / kMatches, winRate, 0.02) << opponent;
        if (opponent == 100) {
            EXPECT_NEAR(goals / kMatches, 2.75, 0.05);
        }
    }
}

class Seasons : public ServerTest {
protected:
    // LeagueJoin refuses a newly made club, as the ranking test shows, so the player is raised to
    // level 5 first.
    Seasons() { server.setLevel(player.clubId, 5); }

    Received start(eOzmMatchType type, int opponent) {
        // Refilled before each attempt, so that a long run of matches is not stopped by missing
        // match points.
        withClub([](Club& club) { club.refill(Points::Match); });
        const Received reply = player.call(MatchStart, {{"MatchType", type}, {"MatchClubID", opponent}});
        // A refused start leaves the earlier match in place, so report() would still speak of that
        // one.
        if (reply == kOk) {
            m_match = {{"MatchResultID", reply.integer(eOzmMSGMatchResult::ID)},
                       {"MatchType", type},
                       {"MatchClubID", opponent}};
        }
        return reply;
    }

    void report(int goals, int conceded, Data more = {}) {
        more.insert(more.end(), m_match.begin(), m_match.end());
        more.insert(more.end(), {{"HomeScore", goals}, {"AwayScore", conceded}});
        ASSERT_EQ(player.call(MatchResult, more), kOk);
    }

    void play(eOzmMatchType type, int opponent, int goals, int conceded) {
        ASSERT_EQ(start(type, opponent), kOk);
        report(goals, conceded);
    }

    Rows<LeagueRow> table() {
        return player.send(TQLeagueClubList, {{"League", 1}, {"Group", 1}, {"Daily", 7}}).rows<LeagueRow>();
    }

    // Clubs still open to be played, in table order. The list is a snapshot: playing a match does
    // not shorten one already fetched, so loops over it are not disturbed.
    std::vector<int> openFixtures() {
        std::vector<int> ids;
        for (const auto& row : table()) {
            if (row[LeagueRow::MatchState].as<LeagueMatchState>() == LeagueMatchState::Open)
                ids.push_back(row[LeagueRow::ClubID].integer());
        }
        return ids;
    }

    int search() { return player.send(LeagueMatchTeamSearch).integer(ClubColumn::ID); }
    int league() { return player.send(TQLeagueInfo).integer(eOzmMSGLumenLeagueInfo::League); }
    // Counts across the mail of all clubs, not just the player's.
    int seasonMails() { return std::stoi(server.sql("SELECT count(*) FROM mail WHERE Title IN (13, 14)")); }

private:
    Data m_match;
};

TEST_F(Seasons, ALeagueDayHasOneMatchAgainstEachClubOfTheGroup) {
    const std::vector<int> rivals = openFixtures();
    ASSERT_EQ(rivals.size(), 8u);
    for (const int stranger : {player.clubId, 1500}) {
        EXPECT_EQ(player.send(TQLeagueMatchTeamInfo, {{"MatchClubID", stranger}}),
                  Error::TQLeagueMatchTeamInfo_IsNotSameTQLeague);
        EXPECT_NE(start(kLeague, stranger).code, kOk);
    }
    for (const int rival : rivals) play(kLeague, rival, 2, 1);

    EXPECT_EQ(player.send(TQLeagueMatchTeamInfo, {{"MatchClubID", rivals[0]}}),
              Error::TQLeagueMatchTeamInfo_TQLeagueMatchDayMaxOver);
    EXPECT_NE(start(kLeague, rivals[0]).code, kOk);
    // start() has just refilled the points, so a full count shows that the refused start took
    // none.
    EXPECT_EQ(info(ClubColumn::MatchPoint),
              withClub([](Club& club) { return club.maxPoints(Points::Match); }));
    const Received home = player.send(HomeInfo);
    EXPECT_EQ(home.integer(eOzmMSGHomeLumenLeagueInfo::MatchCount), 8);
    EXPECT_EQ(home.integer(eOzmMSGHomeLumenLeagueInfo::Rank), 1);

    server.skip(kDay);
    EXPECT_EQ(openFixtures().size(), 8u);
}

TEST_F(Seasons, PlayersMeetEachOtherAndTheTablesAddUp) {
    player.call(LeagueJoin);
    for (const int rival : openFixtures()) play(kLeague, rival, 1, 0);
    server.skip(3 * kDay);
    WireClient other = join("Newcomers");
    server.setLevel(other.clubId, 5);
    other.call(LeagueJoin);

    EXPECT_THAT(openFixtures(), testing::Contains(other.clubId));
    play(kLeague, other.clubId, 0, 2);
    EXPECT_EQ(search(), other.clubId);
    play(kRanking, other.clubId, 3, 1);
    EXPECT_NE(search(), other.clubId);

    int results = 0;
    int goals = 0;
    // A win is another club's defeat and a goal is conceded by someone in the same group, so both
    // sums must be zero. The 0:2 above adds -1 and -2 to the player's row, +1 and +2 to the
    // other's.
    for (const auto& row : table()) {
        results += row[LeagueRow::Win].integer() - row[LeagueRow::Lose].integer();
        goals += row[LeagueRow::Goals].integer() - row[LeagueRow::Conceded].integer();
    }
    EXPECT_EQ(results, 0);
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(server.sql("SELECT sum(Win - Lose) || ' ' || sum(Goals - Conceded) FROM ranking_entry"), "0 0");
}

TEST_F(Seasons, TheTopThreeGoUpAndAnIdleClubGoesDownOnlyOnceInAnAbsence) {
    // League 3 leaves room to rise and to fall: up to 4 after the season won, back to 3 after the
    // absence.
    withClub([](Club& club) { club.set(ClubColumn::LumenLeagueLeagueID, 3); });
    for (int day = 1; day <= kDaysInSeason; ++day) {
        for (const int rival : openFixtures()) play(kLeague, rival, 1, 0);
        server.skip(kDay);
    }
    EXPECT_EQ(league(), 4);
    EXPECT_EQ(player.send(NewTQSeasonAlarm).integer(eOzmMSGLumenLeagueNewSeason::SeasonRank), 1);
    EXPECT_EQ(player.send(LastSeasonRankInfo, {{"TargetClubID", player.clubId}})
                  .integer(eOzmMSGLastSeasonRankInfo::LumenLeagueRank),
              1);
    EXPECT_EQ(seasonMails(), 2);

    // Thirty days pass without a request, yet the club drops a single league and gains a single
    // row of history.
    server.skip(30 * kDay);
    EXPECT_EQ(league(), 3);
    EXPECT_EQ(server.sql("SELECT count(*) FROM league_history"), "2");
}

TEST_F(Seasons, TheRankingTakesOneEntryFromLevelFiveAndFifteenMatchesADay) {
    WireClient beginner = join("Beginners");
    EXPECT_EQ(beginner.call(LeagueJoin), kBadRequest);
    EXPECT_NE(player.send(LeagueMatchTeamSearch).code, kOk);
    EXPECT_EQ(player.call(LeagueJoin), kOk);
    EXPECT_EQ(player.call(LeagueJoin), kBadRequest);
    EXPECT_EQ(start(kRanking, search() + 8), kBadRequest);

    play(kRanking, search(), 1, 1);
    ASSERT_EQ(start(kRanking, search()), kOk);  // abandoned
    for (int match = 2; match < kRankingMatchesADay; ++match) play(kRanking, search(), 2, 0);
    EXPECT_EQ(player.send(LeagueMatchTeamSearch), Error::LeagueMatchTeamSearch_LeagueMatchDayMaxOver);
    // The draw gives 5, the abandoned match takes 5 and each of the 13 wins gives 10: 1130 in all.
    EXPECT_EQ(info(ClubColumn::WorldRankingPoint), 1000 + 5 - 5 + 13 * 10);
    // Newest first: the 13 wins are at 0 to 12, the abandoned match at 13 and the draw at 14.
    EXPECT_EQ(player.send(LeagueHistory)
                  .rows<eOzmMSGMatchHistory>()
                  .at(13)[eOzmMSGMatchHistory::AwayScore]
                  .integer(),
              kGoalsOfGivingUp);

    server.skip(2 * kDay);
    const Received later = player.send(LeagueInfo);
    EXPECT_EQ(later.integer(eOzmMSGWorldRankingInfo::DailyMatchCount), 0);
    EXPECT_EQ(later.rows<eOzmMSGWorldRankingDaily>().at(1)[eOzmMSGWorldRankingDaily::Point].integer(), 1130);
}

TEST_F(Seasons, ASeasonsEndWaitsForAMatchThatIsBeingPlayed) {
    player.call(LeagueJoin);
    // Stops one minute before the next season, so the 5 minutes skipped during the match end 4
    // minutes inside it.
    server.skip(Calendar::startOfSeason(Calendar::season(kStart) + 1) - kStart - kMinute);
    ASSERT_EQ(start(kRanking, search()), kOk);
    server.skip(5 * kMinute);
    EXPECT_EQ(player.send(LeagueInfo).integer(eOzmMSGWorldRankingInfo::Off), 1);
    EXPECT_EQ(player.call(LeagueJoin), Error::LeagueJoin_ComingSoonNewSeason);
    EXPECT_EQ(player.send(LeagueMatchTeamSearch), Error::LeagueMatchTeamSearch_ComingSoonNewSeason);

    // The report lets the season close: the 1000 points and 10 for the win go into the alarm, and
    // the club starts again at 1000.
    report(1, 0);
    EXPECT_EQ(player.send(NewSeasonAlarm).integer(eOzmMSGWorldRankingNewSeason::SeasonPoint), 1010);
    EXPECT_EQ(info(ClubColumn::WorldRankingPoint), 1000);
}

TEST_F(Seasons, AMatchLeftOverASeasonsEndCountsAsLost) {
    const std::string ranking = "SELECT Point || ' ' || Win || ' ' || Lose FROM ranking_history";
    const Time firstEnd = Calendar::startOfSeason(Calendar::season(kStart) + 1);
    player.call(LeagueJoin);
    play(kRanking, search(), 1, 0);
    server.skip(firstEnd - kMinute - kStart);
    ASSERT_EQ(start(kRanking, search()), kOk);
    // Two hours is longer than the season's end waits for a match, unlike the 5 minutes in the
    // test above.
    server.skip(2 * kHour);
    // The answer is dropped; the request is made so that the server has dealt with the season's
    // end before the table is read.
    league();
    // 1000 + 10 for the win - 5 for the match left over.
    EXPECT_EQ(server.sql(ranking), "1005 1 1");
    // The late report is still answered with kOk, but the closed season keeps its result.
    report(2, 0);
    EXPECT_EQ(server.sql(ranking), "1005 1 1");

    const Time secondEnd = Calendar::startOfSeason(Calendar::season(firstEnd) + 1);
    play(kLeague, openFixtures().front(), 1, 0);
    // The clock stands at firstEnd plus 2 hours less a minute, so this lands one minute before
    // secondEnd.
    server.skip(secondEnd - firstEnd - 2 * kHour);
    ASSERT_EQ(start(kLeague, openFixtures().front()), kOk);
    server.skip(2 * kHour);
    league();
    EXPECT_EQ(server.sql("SELECT Win || ' ' || Lose FROM league_history"), "1 1");
}

TEST_F(Seasons, AClockSetBackPaysNothingTwiceAndAnUnrankedClubHearsNothing) {
    player.call(LeagueJoin);
    server.skip(kWeek);
    EXPECT_EQ(player.send(NewSeasonAlarm), Error::NewSeasonAlarm_IsNotExistSeason);
    EXPECT_EQ(player.send(NewTQSeasonAlarm), Error::NewTQSeasonAlarm_IsNotExistTQSeason);

    player.call(LeagueJoin);
    play(kRanking, search(), 1, 0);
    play(kLeague, openFixtures().front(), 1, 0);
    server.skip(kWeek);
    EXPECT_EQ(league(), 2);
    const int mails = seasonMails();
    EXPECT_GE(mails, 3);
    // Going back one season and forward again crosses the same season's end a second time.
    for (const int seconds : {-kWeek, kWeek}) {
        server.skip(seconds);
        EXPECT_EQ(league(), 2);
        EXPECT_EQ(seasonMails(), mails);
    }
}

TEST_F(Seasons, APlayersGoalsRankHimUntilTheSeasonEnds) {
    const int striker = info(ClubColumn::Striker);
    ASSERT_EQ(start(kLeague, openFixtures().front()), kOk);
    report(30, 0,
           {{"RecordCount", 1}, {"RecordPlayerID0", striker}, {"RecordGoal0", 30}, {"RecordAssist0", 0}});
    const Received scorers = player.send(TQLeaguePlayerRecordList, {{"RecordType", 0}});
    EXPECT_EQ(scorers.integer(eOzmMSGRecordPlayer::ID), striker);
    EXPECT_EQ(scorers.integer(eOzmMSGRecordPlayer::LumenLeagueSeasonGoal), 30);

    server.skip(kWeek);
    league();
    const Card card = withClub([=](Club& club) { return club.card(striker); });
    // The season's count starts again at zero, while the total keeps the goals.
    EXPECT_EQ(card.leagueSeason.goals, 0);
    EXPECT_EQ(card.leagueTotal.goals, 30);
}

}  // namespace
}  // namespace ozm::local
