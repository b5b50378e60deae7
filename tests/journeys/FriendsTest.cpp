/*
 * Plays friends, invitations and memos against a running server. Other clubs take part through
 * wire clients that talk to the same server directly, while the player's side is driven by taps.
 * Results are read from the screen or by SQL from the server's tables, so a test can tell what is
 * shown from what was stored.
 */
#include <gmock/gmock.h>

#include "harness/ClubJourney.hpp"
#include "services/OzmKakaoManager.hpp"
#include "social/memo/OzmCtrlPopupMemo.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Friends : public ClubJourney {
protected:
    local::WireClient otherPlayer(const std::string& name) {
        local::WireClient player(server().port());
        player.enter(name);
        return player;
    }
    // The count comes back as text, hence the comparison with "6".
    std::string gifts() { return server().sql("SELECT count(*) FROM mail WHERE Title = 110"); }
};

TEST_F(Friends, SuggestedClubsBecomeFriendsAndReturnTheirGifts) {
    tap("btnFriend");
    tap("Add friends");
    shot("friends-suggested");
    // The same name has to find the button of another club after each tap, which the count of 6
    // confirms.
    for (int i = 0; i < 6; ++i) tap("btnAdd");
    tap("tabs/btnTab1");
    EXPECT_EQ(textOf("lblCount"), "6/30");

    tap("btnTrophy");
    wait(4);
    shot(eOzmPanel::Friend);
    tap("btnSendAll");
    waitUntil([&] { return gifts() == "6"; });
    waitForReplies();
    EXPECT_FALSE(canTap("btnTrophy") || canTap("btnSendAll"));
}

TEST_F(Friends, RequestsAreAcceptedDeclinedAndWithdrawn) {
    for (const char* name : {"Welcome United", "Pushy City"})
        otherPlayer(name).call(eOzmMessage::FriendAdd, {{"AddClubID", clubId()}});
    // This club only enters and sends nothing, so that the search has someone to find by part of a
    // name in small letters.
    otherPlayer("Shy Athletic");
    tap("btnFriend");
    tap("Add friends");
    tap("subTabs/btnTab2");
    fill("inputFind", "shy ath");
    tap("btnFind");
    shot("friends-search");
    tap("btnAdd");

    tap("Requests");
    shot("friends-requests");
    tap("btnAccept");
    tap("btnReject");
    tap("OK");
    tap("btnCancel");
    tap("OK");
    EXPECT_EQ(count("btnDetail"), 0);
    tap("tabs/btnTab1");
    EXPECT_THAT(textOf("clubs0"), HasSubstr("Welcome United"));
    EXPECT_EQ(count("btnDetail"), 1);
}

TEST_F(Friends, AnInvitationIsRewardedAndThePlatformsListIsPaged) {
    tap("btnInvite");
    tap("btnInvitation");
    waitFor("(Invitations sent: 1)");
    EXPECT_EQ(openedAddresses().size(), 1u);

    // Feeds in the platform's answer by hand. Two friends of a total of 101 are enough to turn
    // btnNext on.
    OzmKakaoManager::inst().receive("KakaoFriendsList",
                                    R"({"Success": "0", "FriendsTotalCount": 101, "FriendsList":
        [{"UserUUID": "a", "Nickname": "Minji"}, {"UserUUID": "b", "Nickname": "Jae"}]})");
    tap("btnJoin");
    tap("OK");
    EXPECT_TRUE(shows("Invited") && canTap("btnNext"));
    shot("friends-invite");
}

TEST_F(Friends, AMemoIsReadAnsweredAndDeleted) {
    local::WireClient pal = otherPlayer("Pen Pals");
    // The second text contains a colour mark and a placeholder, which must appear as typed and not
    // be interpreted.
    for (const char* text : {"Hello", "Good game yesterday! [FF0000]Rematch {0} on Friday?"}) {
        pal.call(eOzmMessage::SendMemo, {{"ReceiveClubName", "Harbour Rovers"}, {"Text", text}});
    }
    OzmCtrlManager::GetCtrl<OzmCtrlPopupMemo>().SetPopup();
    tap("memos/2");
    EXPECT_THAT(textOf("lblContent"), HasSubstr("[FF0000]Rematch {0}"));
    shot(eCtrl::PopupMemoList);

    tap("btnReply");
    type("Friday it is.");
    shot(eCtrl::PopupMemoSend);
    tap("btnSend");
    EXPECT_EQ(server().sql("SELECT Text FROM memo WHERE ClubID = " + std::to_string(pal.clubId)),
              "Friday it is.");

    // Memo 1 now belongs to another club on the server while the game still lists it. Its deletion
    // is refused and the row returns; memo 2 stays deleted.
    server().sql("UPDATE memo SET ClubID = 1 WHERE ID = 1");
    tap("memos/1/btnDel");
    tap("memos/2/btnDel");
    EXPECT_TRUE(shows("memos/1") && !shows("memos/2")) << "only the refused one is back";
}

}  // namespace
}  // namespace ozm
