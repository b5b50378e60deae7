// Real games that share one server.

#include "harness/MatchJourney.hpp"
#include "harness/SocialSteps.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/Rewards.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kLevel = 30;

void choose(Driver& game, const std::string& dropDown, const std::string& item) {
    game.tap(dropDown);
    game.tap(item);
}

// The first game is the fixture itself and the others are OtherGame objects, so a bare tap or
// waitFor acts on the Harbour Rovers, while lions.tap acts in the second game. The reference
// rovers lets helpers such as openProfile take any of the games in the same way.
class SeveralGames : public MatchJourney {
protected:
    void prepareClub() override {
        server().setLevel(clubId(), kLevel);
        server().give(clubId(), local::kItemSP, 200'000);
    }

    Driver& rovers = *this;
};

TEST_F(SeveralGames, ChatWhisperBlockAndReport) {
    OtherGame lions(rovers, "Lions", kLevel);
    OtherGame tigers(rovers, "Tigers", kLevel);
    // The element type is spelled out because &rovers is a Driver* and &lions an OtherGame*, from
    // which a plain braced list could not deduce one type.
    for (Driver* game : std::initializer_list<Driver*>{&rovers, &lions, &tigers}) {
        game->wait(kTwoPolls);
        game->tap("btnChat");
    }

    // The code @10 arrives as the face (^_^), whereas [FF0000] stays as plain characters and does
    // not colour the line. The next step looks the line up in that final form.
    say(lions, "Anyone for a friendly? [FF0000]@10");
    openProfile(rovers, "【Lions】 Anyone for a friendly? [FF0000](^_^)");
    tap("btnWhisper");
    say(rovers, "Meet me at eight");
    // The sender sees >> with the receiver's name, and the receiver sees << with the sender's. The
    // Tigers must have the public line as well, which proves that their chat is working and that
    // the whisper was really kept from them.
    EXPECT_THAT(linesAfterAWhile(rovers), HasSubstr(">>【Lions】 Meet me at eight"));
    EXPECT_THAT(linesAfterAWhile(lions), HasSubstr("<<【Harbour Rovers】 Meet me at eight"));
    EXPECT_THAT(linesAfterAWhile(tigers), AllOf(HasSubstr("friendly?"), Not(HasSubstr("eight"))));

    say(tigers, "Your keeper is a traffic cone");
    openProfile(rovers, "traffic cone");
    EXPECT_FALSE(canTap("btnReport")) << "not in the first ten minutes";
    // Moves the clock on by 600 seconds, past the ten minutes in which reporting is locked,
    // without a real wait.
    scene().clock().time += 600;
    for (int report = 0; report < 3; ++report) {
        wait(1);
        tap("btnReport");
    }
    tap("OK");
    EXPECT_THAT(linesAfterAWhile(tigers),
                AllOf(HasSubstr("Your club was reported"), HasSubstr("<<【Harbour Rovers】")));
    EXPECT_EQ(tigers.textOf("lblMannerPoint"), "85P");

    tap("btnBlock");
    say(tigers, "Still here");
    // The second text is the notice that the Tigers got about the report. It is meant for them
    // alone, so the reporter must not see it either.
    EXPECT_THAT(linesAfterAWhile(rovers), Not(AnyOf(HasSubstr("Still here"), HasSubstr("Your club was"))));
    EXPECT_EQ(textOf("lblMannerPoint"), "70P");
    tap("btnBlockList");
    shot(eCtrl::PopupCutoff);
    tap("btnRelease");
    key(Key::Escape);
    say(tigers, "Sorry");
    EXPECT_THAT(linesAfterAWhile(rovers), HasSubstr("【Tigers】 Sorry"));

    choose(lions, "channels", "Channel 2");
    lions.waitFor("You have entered Channel 2.");
    say(lions, "Quiet in here");
    // The Lions wait for their own line first, so the message has gone out before its absence from
    // the other channel is checked.
    lions.waitFor("【Lions】 Quiet in here");
    EXPECT_THAT(linesAfterAWhile(rovers), Not(HasSubstr("Quiet in here")));
}

/// Plays with the developer's tools, which show the chat operator's buttons.
class Operator : public SeveralGames {
protected:
    // The test framework constructs the fixture before it calls SetUp, so the option stands before
    // the set-up can read it.
    Operator() { options.game.isDeveloper = true; }
};

TEST_F(Operator, PostsANoticeAndSilencesAClubForHours) {
    const std::string account = OzmWebServer::inst().GetAccount();
    // The developer's option only shows the buttons; the server has its own list of operators,
    // which this replaces with the one account.
    server().edit([&](local::World& world) { world.operators = {account}; });
    OtherGame lions(rovers, "Lions", kLevel);
    for (Driver* game : std::initializer_list<Driver*>{&rovers, &lions}) {
        game->wait(kTwoPolls);
        game->tap("btnChat");
    }
    EXPECT_FALSE(lions.shows("btnNotice"));
    shot("chat-operator");

    tap("btnNotice");
    type("Kick-off at eight");
    key(Key::Enter);
    EXPECT_THAT(linesAfterAWhile(lions), HasSubstr("Notice: Kick-off at eight"));

    // Without a target the button only answers "Target None". Opening a profile sets the target,
    // and it outlasts the closing of that profile.
    tap("btnBan6");
    waitFor("Target None");
    say(lions, "Your keeper is a traffic cone");
    openProfile(rovers, "traffic cone");
    key(Key::Escape);
    EXPECT_EQ(textOf("lblTargetName"), "Lions");
    tap("btnBan6");
    waitFor("Lions - Chat Block 6H");

    say(lions, "Let me speak");
    // The refusal appears in the Lions' own game. Waiting for it means that the line has been
    // turned down before the Rovers' chat is read.
    lions.waitFor("You can chat again in");
    EXPECT_THAT(linesAfterAWhile(rovers), Not(HasSubstr("Let me speak")));
}

TEST_F(SeveralGames, FriendsExchangeGiftsAndMemosAndPlayAFriendly) {
    OtherGame lions(rovers, "Lions", kLevel);
    lions.tap("btnChat");
    say(lions, "Looking for friends");
    tap("btnChat");
    openProfile(rovers, "Looking for friends");
    tap("btnAddFriend");
    tap("btnMemo");
    type("Saturday, our ground?");
    tap("btnSend");

    goHome(lions);
    lions.tap("btnFriend");
    lions.tap("Requests");
    lions.tap("btnAccept");
    lions.tap("tabs/btnTab1");
    // Sends the gift whose letter the first game waits for in its mail further down.
    lions.tap("btnTrophy");
    goHome(lions);
    lions.tap("btnMail");
    lions.tap("Memos");
    lions.tap("memos/1");
    EXPECT_EQ(lions.textOf("lblContent"), "Saturday, our ground?");

    goHome(rovers);
    tap("btnMail");
    waitFor("A gift from a friend(Lions)");
    arrangeFriendly();
    EXPECT_TRUE(shows("Lions"));
    startMatch(Outcome::Loss);
    wait(2);
    shot("chat-over-a-match");
    runToFinalWhistle();
    leaveResult();

    open(eOzmPanel::Friend);
    tap("btnDetail");
    // Only the OK in the popup, which names the friend, removes it. btnDetail then disappears
    // because the list has no other friend.
    tap("btnRemoveFriend");
    EXPECT_THAT(textOf("OzmCtrlPopupMsg"), HasSubstr("Lions"));
    tap("OK");
    waitUntilGone("btnDetail");
}

TEST_F(SeveralGames, AnAssociationIsFoundedJoinedBuiltUpHandedOverAndLeft) {
    OtherGame lions(rovers, "Lions", kLevel);
    // prepareClub supplies the first club only, so the Lions get their SP here, before they
    // donate.
    server().give(lions.clubId(), local::kItemSP, 200'000);
    tap("btnAssociation");
    tap("btnFound");
    fill("inpClubName", "Night Owls");
    tap("btnCheck");
    tap("btnApply");
    tap("btnChat");
    // The line also serves as the way in: the Lions open the profile behind it and ask to join
    // from there.
    say(rovers, "We are recruiting");

    lions.tap("btnChat");
    openProfile(lions, "We are recruiting");
    lions.tap("btnJoinAssociation");
    goHome(rovers);
    // Joining is only a request until the founder accepts it among the notices, and the
    // association's chat is tried after that.
    tap("btnMail");
    tap("Notices");
    tap("btnGet");
    tap("OK");
    tap("btnChat");
    choose(rovers, "kinds", "Association");
    say(rovers, "Welcome aboard");
    lions.waitFor("【Harbour Rovers】 Welcome aboard");
    lions.key(Key::Escape);
    choose(lions, "kinds", "Association");
    say(lions, "Glad to be here");
    waitFor("【Lions】 Glad to be here");

    goHome(lions);
    lions.tap("btnAssociation");
    lions.tap("btnDonate");
    lions.tap("tier3");
    // The panel and the popup both have a btnDonate, so the path names the popup's.
    lions.tap("OzmCtrlPopupAssosiationDonation/btnDonate");

    goHome(rovers);
    tap("btnAssociation");
    // The donation brings the funds to 200, and the learning that follows costs 100, which leaves
    // 100.
    EXPECT_EQ(textOf("page1/lblFunds"), "200");
    tap("view0/1/btnLearning");
    tap("btnApply");
    EXPECT_EQ(textOf("page1/lblFunds"), "100");
    tap("tabs/btnTab2");
    tap("Lions");
    // The lead passes to the Lions before the founder leaves. The last check depends on this,
    // since btnClosure is open to them as the leader and only member.
    tap("btnMandate");
    tap("role2");
    tap("btnApply");
    tap("OK");
    tap("tabs/btnTab1");
    tap("btnLeave");
    tap("OK");
    waitFor("btnFound");

    goHome(lions);
    lions.tap("btnAssociation");
    lions.wait(1);
    EXPECT_TRUE(lions.canTap("btnClosure")) << "it leads, and is the only member";
}

}  // namespace
}  // namespace ozm
