/*
 * Lets two clubs deal with each other through requests, friendships, gifts and memos. Each test
 * gets a fresh second club beside the player's own, and the checks look at both ends: who may act
 * at which stage, and what the other club then sees.
 */
#include "localserver/ServerTest.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

class FriendsTest : public ServerTest {
protected:
    // A failed ASSERT leaves only this helper and not the test that called it, so the test goes on
    // with its own checks.
    void befriend() {
        ASSERT_EQ(player.call(FriendAdd, {{"AddClubID", other.clubId}}), kOk);
        ASSERT_EQ(other.call(FriendAccept, {{"AcceptClubID", player.clubId}}), kOk);
    }

    // Initialised after the base class, whose server has to exist before a second client can join
    // it.
    WireClient other = join("Others");
};

TEST_F(FriendsTest, AFriendshipTakesBothClubs) {
    EXPECT_EQ(player.call(FriendAdd, {{"AddClubID", player.clubId}}),
              Error::FriendAdd_StateCannotSendRequest);
    EXPECT_EQ(player.call(FriendAdd, {{"AddClubID", other.clubId}}), kOk);
    // The sender cannot accept his own request; until the other club does, neither a friendly
    // match nor a gift is possible.
    EXPECT_EQ(player.call(FriendAccept, {{"AcceptClubID", other.clubId}}),
              Error::FriendAccept_IsNotReceiveState);
    EXPECT_EQ(player.call(FriendMatch, {{"MatchClubID", other.clubId}}), Error::FriendMatch_IsNotFriend);
    EXPECT_EQ(player.call(FriendTrophy, {{"TrophyClubID", other.clubId}}), kBadRequest);

    EXPECT_EQ(other.call(FriendAccept, {{"AcceptClubID", player.clubId}}), kOk);
    EXPECT_EQ(player.call(FriendMatch, {{"MatchClubID", other.clubId}}), kOk);
    // Either club can end the friendship, and it then disappears from the other's list as well.
    EXPECT_EQ(other.call(FriendDelete, {{"DeleteClubID", player.clubId}}), kOk);
    EXPECT_TRUE(player.call(FriendList).rows<eOzmMSGFriend>().empty());
}

TEST_F(FriendsTest, TheListHasALimit) {
    // Requests that were only sent already take up places, so thirty of them fill the list. The
    // limit then also blocks accepting a request from someone else.
    for (int club = 1; club <= 30; ++club) ASSERT_EQ(player.call(FriendAdd, {{"AddClubID", club}}), kOk);
    EXPECT_EQ(player.call(FriendAdd, {{"AddClubID", 31}}), Error::FriendAdd_FriendListFull);
    other.call(FriendAdd, {{"AddClubID", player.clubId}});
    EXPECT_EQ(player.call(FriendAccept, {{"AcceptClubID", other.clubId}}),
              Error::FriendAccept_FriendListFull);
}

TEST_F(FriendsTest, AGiftIsOnceADayEvenAfterBefriendingAgain) {
    const Data gift{{"TrophyClubID", other.clubId}};
    befriend();
    EXPECT_EQ(player.call(FriendTrophy, gift), kOk);
    player.call(FriendDelete, {{"DeleteClubID", other.clubId}});
    befriend();
    // The record of today's gift must outlive the friendship, or deleting and adding a friend
    // again would allow a gift each time.
    EXPECT_NE(player.call(FriendTrophy, gift), kOk);
    server.skip(kDay);
    EXPECT_EQ(player.call(FriendTrophy, gift), kOk);
}

TEST_F(FriendsTest, OnlyItsAddresseeReadsOrDeletesAMemo) {
    EXPECT_NE(player.call(SendMemo, {{"ReceiveClubName", "Nobody"}, {"Text", "Hello"}}), kOk);
    // One character too long.
    EXPECT_NE(player.call(SendMemo, {{"ReceiveClubName", "Others"}, {"Text", std::string(201, 'x')}}), kOk);
    EXPECT_EQ(player.call(SendMemo, {{"ReceiveClubName", "Others"}, {"Text", "Hello"}}), kOk);

    // Both earlier attempts were refused, so the first memo in the list is the one just sent.
    const Data memo{{"MemoID", other.call(MemoList).integer(eOzmMSGMemo::ID)}};
    EXPECT_NE(player.call(ReadMemo, memo), kOk);
    // Even the sender may not delete it. The read below succeeds, which shows that the refused
    // deletion removed nothing.
    EXPECT_NE(player.call(DeleteMemo, memo), kOk);
    EXPECT_EQ(other.call(ReadMemo, memo).text(eOzmMSGMemoDetail::Text), "Hello");
}

}  // namespace
}  // namespace ozm::local
