/*
 * Plays the cup modes through client requests: national matches, the infinity areas and the
 * tournament. The helpers wrap one request each, and most tests walk through the refusals before
 * the accepted call, since an accepted call changes the state that the later ones depend on.
 * Rewards are followed by counting mails after clock skips, which shows that a season or
 * tournament is paid once.
 */
#include <gmock/gmock.h>

#include "localserver/ServerTest.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

class Cups : public ServerTest {
protected:
    // The level decides which areas are open to the club: at 30 it may join 11, while 21 and 15
    // are refused.
    Cups() { server.setLevel(player.clubId, 30); }

    // Hides the inherited join() that creates another client, so a test of this class has to write
    // ServerTest::join() for that one.
    Received join(int area) { return player.call(InfinityAreaJoin, {{"JoinAreaID", area}}); }
    Received search(int area) { return player.call(InfinityMatchTeamInfo, {{"AreaID", area}}); }
    Received enter(int type) { return player.call(TournamentJoin, {{"TournamentType", type}}); }
    Received start(eOzmMatchType type, int opponent) {
        return player.call(MatchStart, {{"MatchType", type}, {"MatchClubID", opponent}});
    }
    int mails() {
        // The request comes before the count, so that mail the server writes while answering a
        // returning club is included.
        player.call(MyClubInfo);
        return withClub([](Club& club) {
            return club.world().db.value("SELECT count(*) FROM mail WHERE ClubID = ? AND Title IN (15, 16)",
                                         club.id());
        });
    }
};

TEST_F(Cups, OnlyTheNationsOfTheDayCanBePlayed) {
    EXPECT_EQ(start(eOzmMatchType::AMatch, 4), kBadRequest);
    // Club 99 is refused today and accepted tomorrow, so the refusal comes from the day's choice
    // and not from the id.
    EXPECT_EQ(start(eOzmMatchType::AMatch, 99), kBadRequest);
    server.skip(kDay);
    EXPECT_EQ(start(eOzmMatchType::AMatch, 99), kOk);
}

TEST_F(Cups, AClubJoinsOneAreaOfItsGroupAndPlaysOnlyWhomItWasGiven) {
    EXPECT_EQ(search(11), kBadRequest);
    EXPECT_EQ(join(21), kBadRequest);
    EXPECT_EQ(join(15), kBadRequest);
    EXPECT_EQ(join(11), kOk);
    EXPECT_EQ(join(12), kBadRequest);
    EXPECT_EQ(search(12), kBadRequest);
    // A search answers only for the area joined. Area 12 was refused just above, because a club
    // stays in its first area.
    EXPECT_EQ(search(11).param, 0);

    WireClient rival = ServerTest::join("Rivals");
    server.setLevel(rival.clubId, 45);
    rival.call(InfinityAreaJoin, {{"JoinAreaID", 11}});
    EXPECT_EQ(player.call(InfinityInfo).integer(eOzmMSGChallengeAreaInfo::AreaJoinCount), 40);
    EXPECT_EQ(search(11).integer(ClubColumn::ID), rival.clubId);
    // The last search gave the rival, so no other opponent is accepted. Without a rival in the
    // area, 11 is a valid opponent, as the next test shows.
    EXPECT_EQ(start(eOzmMatchType::Challenge, 11), kBadRequest);
    EXPECT_EQ(start(eOzmMatchType::Challenge, rival.clubId), kOk);
}

TEST_F(Cups, AMatchOverTheSeasonsEndCountsAndTheSeasonIsPaidOnce) {
    join(11);
    // Stops eleven minutes before the season ends, when a search and a start are still allowed.
    // Two minutes later, with nine left, both searching and joining are closed.
    server.skip(7 * kDay - 10 * kHour - 11 * kMinute);
    search(11);
    const int match = start(eOzmMatchType::Challenge, 11).integer(eOzmMSGMatchResult::ID);
    server.skip(2 * kMinute);
    EXPECT_EQ(search(11), Error::InfinityMatchTeamInfo_ComingSoonNewInfinitySeason);
    EXPECT_EQ(join(12), Error::InfinityAreaJoin_ComingSoonNewInfinitySeason);

    server.skip(20 * kMinute);
    // Reported eleven minutes after the season's end. The match was started in time, so it still
    // counts as the season's one win.
    player.call(MatchResult, {{"MatchResultID", match},
                              {"MatchType", eOzmMatchType::Challenge},
                              {"MatchClubID", 11},
                              {"HomeScore", 1},
                              {"AwayScore", 0}});
    EXPECT_EQ(player.call(NewInfinitySeasonAlarm).integer(eOzmMSGChallengeNewSeason::SeasonWin), 1);
    EXPECT_EQ(mails(), 2);

    // Turning the clock back a day lands well before the closing minutes, yet the search stays
    // refused: a season already paid does not open again, and the mails stay at two.
    server.skip(-kDay);
    EXPECT_EQ(search(11), Error::InfinityMatchTeamInfo_ComingSoonNewInfinitySeason);
    server.skip(30 * kDay);
    EXPECT_EQ(mails(), 2);
}

TEST_F(Cups, ARefusedEntryCostsNothing) {
    // One short of the price. The only accepted entry below takes the balance from 9000 to 7000,
    // so an entry costs 2000.
    withClub([](Club& club) { club.set(ClubColumn::SP, 1999); });
    EXPECT_EQ(enter(0), Error::TournamentJoin_IsNotEnoughSP);
    withClub([](Club& club) {
        club.set(ClubColumn::SP, 9000);
        // Leaves exactly 9 match points, too few for an entry, while the SP now suffices, so this
        // refusal can only come from the points.
        club.spend(Points::Match, club.points(Points::Match) - 9);
    });
    EXPECT_EQ(enter(0), Error::TournamentJoin_IsNotEnoughMatchPoint);
    withClub([](Club& club) { club.refill(Points::Match); });
    EXPECT_EQ(enter(1), Error::TournamentJoin_IsNotTournamentMatchTime);
    EXPECT_EQ(enter(2), kBadRequest);
    EXPECT_EQ(enter(0), kOk);
    EXPECT_EQ(enter(0), Error::TournamentJoin_AlreadyTournamentJoin);
    server.skip(kHour);
    EXPECT_EQ(enter(1), Error::TournamentJoin_AlreadyAnotherTournamentJoin);
    EXPECT_EQ(info(ClubColumn::SP), 7000);
    EXPECT_EQ(mails(), 0);

    server.skip(30 * kDay);
    EXPECT_EQ(mails(), 1);
    // Fills the tournament that is open now with 1024 entries. The subquery reads the club's own
    // old entry, the only row so far; in the 30 days since, 360 editions have passed, twelve a
    // day.
    server.sql(
        "INSERT INTO tournament_entry (ClubID, Type, Edition, Strength) "
        "SELECT ID, 1, (SELECT Edition + 360 FROM tournament_entry), 1 FROM club LIMIT 1024");
    EXPECT_EQ(enter(1), Error::TournamentJoin_JoinPlayerFull);
    EXPECT_EQ(mails(), 1);
}

TEST_F(Cups, EachWinnerOfTheBracketMovesOnToTheNextRound) {
    using enum eOzmMSGTournamentMatchResult;
    const auto slots =
        player.call(TournamentMatchResultList, {{"TournamentType", 0}}).rows<eOzmMSGTournamentMatchResult>();
    ASSERT_EQ(slots.size(), 16u);
    // Slots 0 to 7 are the first round, 8 to 11 the second, 12 and 13 the third, and 14 the final.
    // The winner of a slot moves to 8 + slot / 2, at home from an even slot and away from an odd
    // one: slot 5 feeds the away side of slot 10. The final feeds the home side of slot 15, which
    // holds the champion.
    for (int slot = 0; slot < 15; ++slot) {
        const auto& tie = slots[slot];
        const auto winner = tie[HomeScore].integer() > tie[AwayScore].integer() ? HomeClubID : AwayClubID;
        // A draw would leave nobody to move on, so the scores have to differ.
        EXPECT_NE(tie[HomeScore].integer(), tie[AwayScore].integer());
        EXPECT_EQ(slots[8 + slot / 2][slot % 2 == 0 ? HomeClubID : AwayClubID].integer(),
                  tie[winner].integer());
    }
}

}  // namespace
}  // namespace ozm::local
