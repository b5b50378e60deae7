/*
 * Follows an association through joining, offices, daily duties, buffs and closing, with two
 * clients that act on the same server. The fixture founds "Night Owls" under `player` before each
 * test and keeps its ID, while `other` stays outside until a test calls admitOther or sends an
 * invitation. Time limits are tested by moving the server's clock with skip, so no test waits.
 */
#include "localserver/ServerTest.hpp"
#include "localserver/model/Rewards.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using Info = eOzmMSGAssociationInfo;

/// `player` leads "Night Owls"; `other` could join it.
class AssociationsTest : public ServerTest {
protected:
    // `other` and `id` are initialised before this body runs, so other.clubId is ready here.
    // Levels and SP must be in place before the founding request, and the ID is read back because
    // later requests need it.
    AssociationsTest() {
        for (const int club : {player.clubId, other.clubId}) server.setLevel(club, 30);
        server.give(player.clubId, kItemSP, 200'000);
        EXPECT_EQ(player.call(AssociationFound, {{"AssociationName", "Night Owls"}}), kOk);
        id = player.call(AssociationInfo).integer(Info::ID);
    }

    // Membership takes both halves: the request from `other`, then the leader's consent. A failed
    // ASSERT here leaves only this helper, and the test that called it goes on.
    void admitOther() {
        ASSERT_EQ(other.call(AssociationJoin, {{"JoinAssociationID", id}}), kOk);
        ASSERT_EQ(player.call(AssociationJoinAccept, {{"JoinClubID", other.clubId}}), kOk);
    }
    Received buyHours(int steps) {
        return player.call(AssociationBuildingBuff, {{"BuildingType", 2}, {"BuildingBuffHourType", steps}});
    }

    WireClient other = join("Others");
    int id = 0;
};

TEST_F(AssociationsTest, NobodyJoinsWithoutBothSidesAgreeingAndALetterServesOnce) {
    // With no invitation and no request to join on record, neither side can complete the step
    // alone.
    EXPECT_NE(other.call(AssociationInviteAccept, {{"InviteAssociationID", id}}), kOk);
    EXPECT_NE(player.call(AssociationJoinAccept, {{"JoinClubID", other.clubId}}), kOk);

    // The club is called Others; the invitation finds it whatever the case.
    EXPECT_EQ(player.call(AssociationInvite, {{"InviteClubName", "others"}}), kOk);
    EXPECT_EQ(other.call(AssociationInviteAccept, {{"InviteAssociationID", id}}), kOk);
    EXPECT_EQ(other.call(MyClubInfo).text(ClubColumn::AssociationName), "Night Owls");

    EXPECT_EQ(player.call(AssociationExpulsion, {{"ExpulsionClubID", other.clubId}}), kOk);
    // The first acceptance used up the invitation, so it does not bring the club back after the
    // expulsion.
    EXPECT_NE(other.call(AssociationInviteAccept, {{"InviteAssociationID", id}}), kOk);
}

TEST_F(AssociationsTest, AComputerRunAssociationIsAsOldAsTheClubThatLeadsIt) {
    const std::string today = player.call(MyClubInfo).text(ClubColumn::CreateTime);
    int computerRun = 0;
    // The empty search text lists associations of every name, the player's own among them.
    for (const auto& row : player.call(AssociationSearchList, {{"SearchAssociationName", ""}}).rows<Info>()) {
        const std::string founded = row[Info::CreateTime].text();
        if (row[Info::Name].text() == "Night Owls") {
            EXPECT_EQ(founded, today);
            continue;
        }
        ++computerRun;
        std::string leaderFounded;
        // The leader's club is read on the server, and the callback copies the date out for the
        // comparison below.
        server.edit(row[Info::LeaderClubID].integer(),
                    [&](Club& leader) { leaderFounded = leader.text(ClubColumn::CreateTime); });
        EXPECT_EQ(founded, leaderFounded);
        EXPECT_LT(founded, today);  // dates written year first compare as text
    }
    // Without this, a list with no computer-run association would pass, as the checks in the loop
    // would not run.
    EXPECT_GT(computerRun, 0);
}

TEST_F(AssociationsTest, EachOfficeHasItsOwnRights) {
    admitOther();
    const Data building{{"BuildingType", 1}};
    EXPECT_EQ(other.call(AssociationBuildingUpgrade, building),
              Error::AssociationBuildingUpgrade_IsNotAssociationLeaderOrSubLeader);
    EXPECT_EQ(player.call(AssociationSubLeaderChange, {{"ChangeClubID", other.clubId}}), kOk);
    // The same request now fails for lack of contribution instead of rank, which shows that the
    // new office counts and that rank is checked first.
    EXPECT_EQ(other.call(AssociationBuildingUpgrade, building),
              Error::AssociationBuildingUpgrade_IsNotEnoughContribution);
    // A sub-leader may upgrade buildings but neither expel members nor change the notice.
    EXPECT_EQ(other.call(AssociationExpulsion, {{"ExpulsionClubID", player.clubId}}),
              Error::AssociationExpulsion_IsNotAssociationLeader);
    EXPECT_EQ(other.call(AssociationNoticeChange, {{"ChangeAssociationNotice", "Mine"}}),
              Error::AssociationNoticeChange_IsNotAssociationLeader);
    EXPECT_EQ(player.call(AssociationLeaderChange, {{"ChangeClubID", 1}}),
              Error::AssociationLeaderChange_IsNotSameAssociationMember);

    EXPECT_EQ(player.call(AssociationLeave), kBadRequest) << "it would be left without a leader";
    EXPECT_EQ(player.call(AssociationClose), kBadRequest) << "it still has a member";
    // Once the last other member has left, the close that was just refused goes through.
    EXPECT_EQ(other.call(AssociationLeave), kOk);
    EXPECT_EQ(player.call(AssociationClose), kOk);
    EXPECT_TRUE(player.call(AssociationInfo).rows<Info>().empty());
}

TEST_F(AssociationsTest, ACheckInAndADonationAreOnceADayEvenAfterRejoining) {
    admitOther();
    const Data smallest{{"AssociationDonationType", 0}};
    // `other` cannot afford the bigger donation, and that refusal does not use up the day's
    // donation.
    EXPECT_EQ(other.call(AssociationDonation, {{"AssociationDonationType", 1}}),
              Error::AssociationDonation_IsNotEnoughSP);
    EXPECT_EQ(other.call(AssociationDonation, smallest), kOk);
    EXPECT_EQ(other.call(AssociationAttendance), kOk);
    // Leaving and rejoining on the same day must not reset the daily limits, so they cannot hang
    // on the membership alone.
    other.call(AssociationLeave);
    admitOther();
    EXPECT_EQ(other.call(AssociationDonation, smallest), Error::AssociationDonation_IsNotCanDonationCool);
    EXPECT_EQ(other.call(AssociationAttendance), Error::AssociationAttendance_IsNotCanAttendanceCool);
    EXPECT_EQ(other.call(AssociationBuyItem, {{"ItemID", 60001}}),
              Error::AssociationBuyItem_IsNotEnoughContribution);

    server.skip(kDay);
    EXPECT_EQ(other.call(AssociationAttendance), kOk);
    EXPECT_EQ(player.call(AssociationInfo).integer(Info::Contribution), 50);
}

TEST_F(AssociationsTest, ABuffRunsAtMostFiftyHoursAndThenEnds) {
    // Reads the bonus anew at each call, so it follows both the purchase and the clock.
    const auto bonus = [&] { return withClub([](Club& club) { return club.bonus(Buff::PlayerEXP); }); };
    server.sql("UPDATE association SET Funds = 5000");
    // A building that has not been upgraded yet has no buff to sell.
    EXPECT_EQ(buyHours(1), Error::AssociationBuildingBuff_IsNotExistBuffCool);
    for (int level = 1; level <= 2; ++level) player.call(AssociationBuildingUpgrade, {{"BuildingType", 2}});
    // Upgrading alone gives no bonus; hours have to be bought as well.
    EXPECT_EQ(bonus(), 0);

    EXPECT_EQ(buyHours(6), kOk);
    // Six steps are accepted, but five more on top would pass the limit. The refusal leaves the
    // running buff as it was.
    EXPECT_EQ(buyHours(5), Error::AssociationBuildingBuff_AlreadyBuffCoolMax);
    EXPECT_EQ(bonus(), 2);
    server.skip(30 * kHour);
    EXPECT_EQ(bonus(), 0);
}

}  // namespace
}  // namespace ozm::local
