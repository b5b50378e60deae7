/*
 * Earns and claims the extra rewards: missions, daily check, coupons, the gathering event and
 * bingo. Progress comes from a played match, from deeds reported straight to the server or from
 * rows written into its tables. The rewards are claimed on the screen, and counting mails by title
 * number shows that each was paid once. After a change made behind the client's back, a test opens
 * the screen again or logs in anew before it looks.
 */
#include <gmock/gmock.h>

#include <set>

#include "harness/MatchJourney.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Events : public MatchJourney {
protected:
    // Counts over the whole mail table, collected or not, so a test expects the total since its
    // start.
    int mails(int title) {
        return std::stoi(server().sql(formatText("SELECT count(*) FROM mail WHERE Title = {0}", title)));
    }
    // Reports the deed once per time with an amount of 1, as if it had happened in friendlies.
    void did(local::Deed::Kind kind, int times) {
        editClub([&](local::Club& club) {
            for (int i = 0; i < times; ++i) club.did({kind, 1, toInt(eOzmMatchType::Friendly)});
        });
    }

    static constexpr int kMissionMail = 6;
    static constexpr int kCouponMail = 7;
    static constexpr int kEventMail = 8;
};

TEST_F(Events, MissionsAreEarnedByPlayAndClaimedOnce) {
    arrangeFriendly();
    playMatch(Outcome::Win);
    // Four more on top of the match just played make five.
    did(local::Deed::MatchPlayed, 4);
    // How many goals the one-sided win scores is up to the match, so the goals mission is topped up to done.
    did(local::Deed::GoalsScored, 10);
    open(eOzmPanel::Mission);
    EXPECT_EQ(textOf("missions/1001/lblCur"), "1");
    shot(eOzmPanel::Mission);
    tap("missions/1000/btnReward");
    EXPECT_FALSE(shows("missions/1000"));
    tap("missions/1002/btnReward");
    // A claimed mission leaves the list, and the badge goes once nothing on that tab waits to be
    // claimed.
    EXPECT_FALSE(shows("missions/1002") || shows("badge0"));

    tap("Achievements");
    const std::string firstGoal = textOf("missions/2100/lblTitle");
    tap("missions/2100/btnReward");
    EXPECT_NE(textOf("missions/2100/lblTitle"), firstGoal) << "the chain has moved on";
    shot("missions-achievements");

    tap("First steps");
    scrollTo("missions/5019");
    tap("missions/5019/btnReward");
    shot("missions-first-steps");
    // One mail for each of the four claims: 1000, 1002, 2100 and 5019.
    EXPECT_EQ(mails(kMissionMail), 4);
}

TEST_F(Events, DailyMissionsAskOnlyForWhatTheClubCanPlay) {
    const auto listed = [&](int level) {
        setLevel(level);
        // Going by way of Home makes the mission screen build its list again for the new level.
        open(eOzmPanel::Home);
        open(eOzmPanel::Mission);
        return std::pair(shows("missions/1004"), shows("missions/1005"));
    };
    EXPECT_EQ(listed(1), std::pair(false, false)) << "world ranking and league locked";
    EXPECT_TRUE(shows("missions/1003")) << "the arcade is open";
    shot("missions-new-club");
    // Mission 1005 appears by level 3 and mission 1004 by level 5, each along with the mode it
    // asks for.
    EXPECT_EQ(listed(3), std::pair(false, true));
    EXPECT_EQ(listed(5), std::pair(true, true));
}

TEST_F(Events, TheSecondDayBringsItsRewardAndACouponServesOnce) {
    skip(local::kDay);
    logInAgain();
    waitFor("day2/today");
    shot(eCtrl::PopupDailyCheck);
    dismissPopups();

    const auto redeem = [&](const std::string& code) {
        fill("inpCoupon", code);
        tap("btnCheck");
        tap("btnApply");
    };
    tap("btnOption");
    tap("btnCoupon");
    // Lower case counts as the same code, so KICKOFF below is refused as already used.
    redeem("kickoff");
    tap("btnCoupon");
    // A set keeps equal messages once. Three entries therefore mean that the used code, the second
    // code and the unknown one are refused for three different reasons.
    std::set<std::string> reasons;
    for (const char* code : {"KICKOFF", "FIRSTWHISTLE", "NOTHING"}) {
        redeem(code);
        reasons.insert(textOf("lblMessage"));
    }
    EXPECT_EQ(reasons.size(), 3u);
    EXPECT_EQ(mails(kCouponMail), 1);
    shot(eCtrl::PopupCoupon);
}

TEST_F(Events, GatheredItemsAreExchangedAndRankedOnSunday) {
    // The event's ID is also the number of the item gathered for it, which is why it can be given
    // to the club below.
    const int item = OzmClubManager::inst().m_listEvent.back().integer(eOzmMSGEvent::EventID);
    for (const int consumable : {101, 102, 103, 104}) server().give(clubId(), consumable, 3);
    server().give(clubId(), item, 250);
    // The items were given on the server, and the new login brings them to the client.
    logInAgain();
    tap("btnClub");
    tap("Inventory");
    shot("club-inventory");
    tap("btnOpen");
    EXPECT_THAT(textOf("lblCount0"), HasSubstr("25"));
    EXPECT_FALSE(canTap("btnGetReward"));
    shot(eCtrl::PopupEventCollect);

    const int gp = OzmClubManager::inst().GetGP();
    tap("btnExchange1");
    waitFor("lblSkip");
    shot(eCtrl::PopupEventBox3D);
    tap("lblSkip");
    EXPECT_EQ(OzmClubManager::inst().GetGP(), gp + 100);
    tap("btnExchange0");
    tap("lblSkip");
    // The two exchanges took 110 of the 250 items between them.
    EXPECT_THAT(textOf("lblHeld"), HasSubstr("140"));
    tap("btnRanking");
    shot(eCtrl::PopupEventMyRank);

    // Four days on, the event has ended and its ranking reward can be claimed.
    skip(4 * local::kDay);
    logInAgain();
    dismissPopups();
    const std::string homeRow = "longList/" + std::to_string(item);
    EXPECT_THAT(textOf(homeRow), HasSubstr("Ended")) << "Home keeps the ended event for its ranking reward";
    shot("home-event-ended");
    tap(homeRow);
    tap("btnGetReward");
    EXPECT_FALSE(canTap("btnGetReward"));
    EXPECT_EQ(mails(kEventMail), 2) << "a card and GP";
}

TEST_F(Events, ItemsWonInAMatchCanBeExchangedWithoutStartingAgain) {
    const int item = OzmClubManager::inst().m_listEvent.back().integer(eOzmMSGEvent::EventID);
    arrangeFriendly();
    startMatch(Outcome::Win);
    runToFinalWhistle();
    leaveResult();
    // The prize is rewritten after the match has ended and before it is taken, so exactly 12 event
    // items arrive and no luck is involved.
    server().sql(formatText("UPDATE live_match_prize SET ItemID = {0}, Count = 12, ExtraSP = 0", item));
    takeReward();

    open(eOzmPanel::Home);
    waitForReplies();
    tap("btnClub");
    tap("Inventory");
    tap("btnOpen");
    // The count has to be right with no new login since the match, from the reward's own update.
    EXPECT_THAT(textOf("lblHeld"), HasSubstr("12"));
    EXPECT_TRUE(canTap("btnExchange0"));
}

TEST_F(Events, BingoLinesAreClaimedOneByOne) {
    did(local::Deed::MatchWon, 1);
    // Each group of five bits is one row of the card. The lowest row is full, and the single bits
    // above it continue its lowest bit as a diagonal. That makes nine cells and two finished
    // lines.
    server().sql(formatText("UPDATE bingo SET DoneCells = {0}", 0b10000'01000'00100'00010'11111));
    tap("Bingo");
    EXPECT_EQ(count("line"), 2);
    tap("btnReward");
    shot(eCtrl::PopupEventBingo);
    tap("btnReward");
    // Two lines were finished and both are claimed, so the button now names the third and cannot
    // be tapped.
    EXPECT_FALSE(canTap("btnReward"));
    EXPECT_THAT(textOf("btnReward"), HasSubstr("Line 3"));
}

}  // namespace
}  // namespace ozm
