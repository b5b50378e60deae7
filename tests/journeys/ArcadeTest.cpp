/*
 * Plays the arcade through its screens: the first stage, the number check against hasty starts,
 * auto play, and the event tab. Each test reaches the stage list with enter() and mostly starts
 * with kickOff(), while the embedded server is edited to set the scene or read to check the
 * result. Tests that skip time log in again before they look at the screen.
 */
#include <gmock/gmock.h>

#include "harness/MatchJourney.hpp"
#include "live/AutoPlay.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Arcade : public MatchJourney {
protected:
    void enter() {
        tap("btnMatch");
        while (!isOn(eOzmPanel::MatchArcade)) tap("btnMatch0");
        waitFor("stages/0");
    }
    void kickOff() {
        wait(3);
        tap("btnStart");
        tap("btnYes");
    }
    /// Every mission of the first stages is done.
    void complete(int stages) {
        // Writes the rows straight to the server's table, so no match is played: complete(9) adds
        // stages 1000 to 1008. Call it before enter(), as the auto play test does.
        for (int stage = 0; stage < stages; ++stage) {
            server().sql(formatText("INSERT INTO arcade_stage VALUES ({0}, 0, {1}, 2, 31, 31)", clubId(),
                                    1000 + stage));
        }
    }
};

TEST_F(Arcade, ANewClubWinsStageOneAndOpensTheNext) {
    enter();
    EXPECT_FALSE(shows("stages/1") || canTap("btnAutoStart") || canTap("tabs/btnTab2") ||
                 shows("tabs/btnTab8"));
    shot("arcade-first");
    kickOff();
    playMatch(Outcome::Win);

    tap("missions/0/btnReward");
    tap("stages/1");
    kickOff();
    waitUntil([&] { return isOn(eOzmPanel::LivePrevious); });
    server().edit(clubId(), [](local::Club& club) {
        // Either will do, since experience that fills a level may leave the remainder at 0.
        EXPECT_TRUE(club.level() > 1 || club.get(local::ClubColumn::Exp) > 0);
        EXPECT_GT(club.squad().front().gradeExp + club.squad().front().level, 1);
    });
}

TEST_F(Arcade, StartsLikeClockworkMustPassTheNumberCheck) {
    enter();
    // Starts and cancels at the same pace until the keypad comes up in place of the usual
    // question, within 12 tries at most.
    for (int start = 0; start < 12; ++start) {
        tap("btnStart");
        wait(2);
        if (shows("keyClear")) break;
        tap("btnCancel");
    }
    const std::string number = textOf("OzmCtrlPopupCheckMacro/lblNumber");
    // Wrong digits, Escape and the clear key must neither pass the check nor close it, so the
    // right number can still be typed afterwards.
    tap("key0");
    tap("key1");
    key(Key::Escape);
    tap("key9");
    tap("keyClear");
    EXPECT_FALSE(shows("btnYes"));

    // The number has two digits, one key each: "47" taps key4 and then key7.
    tap("key" + number.substr(0, 1));
    shot(eCtrl::PopupCheckMacro);
    tap("key" + number.substr(1));
    waitFor("match points 5,");
    EXPECT_FALSE(shows("keyClear"));
}

TEST_F(Arcade, AutoPlayPlaysThreeMatchesAndDrinksOnceWhenItMust) {
    complete(9);
    // Spends all but 2 match points: a club with 5 spends 3. Three matches then cannot be played
    // without one drink, which the last check counts.
    editClub(
        [](local::Club& club) { club.spend(local::Points::Match, club.points(local::Points::Match) - 2); });
    const OzmClubManager& club = OzmClubManager::inst();
    // Counted before auto play starts, as the checks at the end compare against these.
    const int drinks = club.GetClubMatchPointCount();
    const int tickets = club.GetInvenCount(eOzmInventory::AutoMatch);
    enter();
    tap("stages/9");
    shot(eOzmPanel::MatchArcade);
    tap("stages/2");
    tap("btnAutoStart");
    fill("inpCount", "3");
    shot(eCtrl::PopupAutorun);
    tap("btnApply");
    shot(eCtrl::PopupAuto);

    for (int match = 0; match < 3; ++match) {
        waitUntil([&] { return isOn(eOzmPanel::LivePrevious); }, 30);
        fixOutcome(Outcome::Win);
        runToFinalWhistle();
    }
    waitUntil([] { return !AutoPlay::IsAutoEnable(); }, 30);
    EXPECT_EQ(club.GetInvenCount(eOzmInventory::AutoMatch), tickets - 3);
    EXPECT_EQ(club.GetClubMatchPointCount(), drinks - 1);
}

TEST_F(Arcade, TheWeekendHasAnEventTabWithOneMissionAStage) {
    skip(2 * local::kDay);
    logInAgain();
    dismissPopups();
    enter();
    tap("tabs/btnTab8");
    EXPECT_EQ(count("btnReward"), 1);
    kickOff();
    playMatch(Outcome::Win);
    tap("missions/0/btnReward");
    waitFor("stages/1");
    shot("arcade-event");
}

TEST_F(Arcade, TheEventTabClosesWhenItsTimeRunsOut) {
    local::Time now = 0;
    server().edit([&](local::World& world) { now = world.now; });
    // Lands 20 seconds before the next season starts, so the event tab is still open at log-in and
    // the wait of 25 seconds below runs past its end.
    skip(local::Calendar::startOfSeason(local::Calendar::season(now) + 1) - now - 20);
    logInAgain();
    dismissPopups();
    enter();
    tap("tabs/btnTab8");
    tap("stages/0");
    EXPECT_THAT(textOf("tabs/btnTab8/lblCool"), HasSubstr("s"));

    wait(25);
    EXPECT_FALSE(shows("tabs/btnTab8"));
    // With the tab gone the screen must fall back to an ordinary stage, and one that can still be
    // started.
    EXPECT_THAT(textOf("opponent"), HasSubstr("Step 1"));
    kickOff();
    waitUntil([&] { return isOn(eOzmPanel::LivePrevious); });
}

}  // namespace
}  // namespace ozm
