/*
 * Plays the three cups from entry to reward: matches against nations, the challenge season and the
 * timed tournament. A test sets the club's level, enters through the match menu and plays, then
 * moves the calendar to where the next stage or the prize is due. Screens are left and opened
 * again after such a jump, because the checks need what the server says at the new time. Rewards
 * come by mail, so balances are compared after the mail is collected.
 */
#include <gmock/gmock.h>

#include "harness/MatchJourney.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/Rewards.hpp"
#include "platform/toolkit/Widget.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/Reply.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

using local::kDay;
using local::kMinute;
using testing::HasSubstr;
using testing::Not;

class Cups : public MatchJourney {
protected:
    // A poster may need a second tap before its screen opens. The loop stops as soon as the screen
    // is there, so that no extra tap lands on it.
    void enter(eOzmPanel screen, const std::string& poster) {
        tap("btnMatch");
        for (int taps = 0; taps < 2 && !isOn(screen); ++taps) tap(poster);
        waitUntil([&] { return isOn(screen); });
        waitForReplies();
    }
    void kickOffAndPlay(Outcome outcome) {
        wait(3);
        tap("btnStart");
        tap("btnYes");
        playMatch(outcome);
        // The outcome has to be back from the server before a caller reads stages, streaks or
        // points.
        waitForReplies();
    }
    /// Moves the calendar on to that many seconds into the next period of that length.
    void skipTo(int seconds, int period) {
        local::Time now = 0;
        server().edit(clubId(), [&](local::Club& club) { now = club.world().now; });
        // If 5,000 seconds of a 7,200-second period have passed, skipTo(0, 7200) skips 2,200.
        // Exactly on a boundary it skips a whole period, so with seconds of zero or more the
        // calendar always moves on.
        skip(period - now % period + seconds);
    }
    void collectMail() {
        open(eOzmPanel::Home);
        // Popups that greet the player on Home would cover the mail button.
        dismissPopups();
        tap("btnMail");
        tap("btnGetAll");
        waitForReplies();
    }
};

TEST_F(Cups, BeatingANationBringsItsNextStageAndAReward) {
    setLevel(30);
    enter(eOzmPanel::MatchAMatch, "btnMatch1");
    tap("nations/3");
    EXPECT_THAT(textOf("opponent"), HasSubstr("Nigeria | STAGE.1"));
    kickOffAndPlay(Outcome::Win);

    EXPECT_THAT(textOf("opponent"), HasSubstr("Nigeria | STAGE.2"));
    EXPECT_EQ(textOf("lblMyLevel"), "1 Win");
    shot(eOzmPanel::MatchAMatch);
    open(eOzmPanel::Mail);
    waitFor("National team reward");
    const int before = OzmClubManager::inst().GetGP();
    tap("btnGetAll");
    // The reward is 5 GP. The check allows more, because btnGetAll collects the other mail too.
    waitUntil([&] { return OzmClubManager::inst().GetGP() >= before + 5; });
}

TEST_F(Cups, TheAllStarsComeAndGoWithTheirEvent) {
    // The calendar's weeks begin on a Thursday, the event's last day.
    skipTo(0, 7 * kDay);
    open(eOzmPanel::MatchAMatch);
    // The event's nation lies outside the visible part of the list and has to be scrolled into
    // view before it can be tapped.
    scrollTo("nations/99");
    tap("nations/99");
    EXPECT_THAT(textOf("opponent"), HasSubstr("World All-Stars"));
    shot("national-event");

    // The screen is left before the day passes, so opening it again builds the list without the
    // event. The choice then falls back to China.
    open(eOzmPanel::Match);
    skip(kDay);
    open(eOzmPanel::MatchAMatch);
    EXPECT_FALSE(shows("nations/99"));
    EXPECT_THAT(textOf("opponent"), HasSubstr("China"));
}

TEST_F(Cups, AChallengeSeasonFromJoiningToItsReward) {
    setLevel(46);
    enter(eOzmPanel::MatchChallenge, "btnMatch5");
    // Level 46 is high enough, so the hint must not speak of a level. What is missing is an area,
    // and the tap on SelectArea23 supplies it.
    EXPECT_FALSE(canTap("btnJoin"));
    EXPECT_THAT(textOf("lblJoinHint"), Not(HasSubstr("opens at")));
    tap("SelectArea23");
    shot("challenge-unjoined");
    tap("btnJoin");
    tap("btnYes");
    kickOffAndPlay(Outcome::Win);
    EXPECT_THAT(textOf("streakNotice"), HasSubstr("now 1"));
    shot("challenge-streak");
    tap("streakNotice/btnClose");

    // The third match of a streak is against a club of the area.
    server().sql("UPDATE challenge_entry SET Wins = 6, Streak = 2, BestStreak = 4");
    kickOffAndPlay(Outcome::Loss);
    EXPECT_EQ(textOf("lblWinStreak"), "0W/4W");
    tap("Group2/btnGroup");
    EXPECT_EQ(textOf("lblRankType"), "Silver Group");
    shot(eOzmPanel::MatchChallenge);
    tap("btnTotalRank");
    tap("tabs/btnTab1");
    shot(eCtrl::PopupInfinityRank);
    tap("btnClose");
    tap("btnReward");
    waitFor("300 HP");
    shot(eCtrl::PopupInfinityReward);

    // A week later the season is over, and the next login brings its result.
    skip(7 * kDay);
    logInAgain();
    wait(1);
    key(Key::Escape);  // the daily reward
    waitUntil([] { return OzmCtrlManager::isShown(eCtrl::PopupInfinityResult); });
    // The popup must have faded in completely, not merely exist.
    EXPECT_EQ(Widget::of(OzmCtrlManager::GetCtrl(eCtrl::PopupInfinityResult)->object())->alpha(), 1);
    // The 4 is the BestStreak written above, not the streak of 0 the season ended with.
    EXPECT_THAT(textOf("lblResult1"), HasSubstr("4 in a row / Rank"));
    EXPECT_THAT(textOf("lblContent1"), HasSubstr("15HP"));
    shot(eCtrl::PopupInfinityResult);
    tap("btnOK");
    collectMail();
    // The mail must have paid exactly the 15 HP the result promised, and the club had none before.
    server().edit(clubId(), [](local::Club& club) { EXPECT_EQ(club.balance(local::Currency::HP), 15); });
}

TEST_F(Cups, AClubTooYoungForTheChallengeIsToldWhenItOpens) {
    // The screen itself opens for a new club. Just joining is barred, and the hint gives the
    // level.
    enter(eOzmPanel::MatchChallenge, "btnMatch5");
    EXPECT_FALSE(canTap("btnJoin"));
    EXPECT_THAT(textOf("lblJoinHint"), HasSubstr("This opens at club level 30."));
    shot("challenge-too-early");
}

TEST_F(Cups, AChallengerThatComesWithoutItsClubIsABadReply) {
    setLevel(46);
    enter(eOzmPanel::MatchChallenge, "btnMatch5");
    // The row gets as many zeros as eOzmMSGMatchAddStats has columns, so its width is right and
    // the reply parses. Three columns would give "0,0,0". What it lacks is the club that belongs
    // to the challenger.
    std::string body = R"({"Message":131000000,"ResultNumber":0,"Param":1,"MatchAddStatsList":[[)";
    for (std::size_t column = 0; column < columnCount<eOzmMSGMatchAddStats>; ++column)
        body += column == 0 ? "0" : ",0";
    const Reply reply = Reply::parse(body + "]]}").value();

    EXPECT_THROW(OzmWebServer::inst().replies().dispatch(reply), BadReply);
    // The bad reply must not throw the player off the screen.
    wait(1);
    EXPECT_TRUE(isOn(eOzmPanel::MatchChallenge));
}

TEST_F(Cups, ATournamentFromTheEntryToThePrize) {
    setLevel(30);
    give(local::kItemSP, 2000);
    // Rounds start on a fixed timetable, so the test begins exactly on a two-hour boundary. The
    // minutes skipped later count from here.
    skipTo(0, 120 * kMinute);
    enter(eOzmPanel::MatchTournament, "btnMatch4");
    const OzmClubManager& club = OzmClubManager::inst();
    const int before = club.GetSP();
    const int matchPoints = club.GetClubMatchPoint();
    tap("tournament0/btnApply");
    EXPECT_EQ(textOf("OzmCtrlPopupMsg/lblContent"),
              "Entering costs 2,000 SP and 10 match points.\nEnter the tournament?");
    shot("tournament-entry");
    tap("btnYes");
    waitFor("Entry confirmed");
    EXPECT_EQ(std::tuple(club.GetSP(), club.GetClubMatchPoint()),
              std::tuple(before - 2000, matchPoints - 10));
    // One entry closes both tournaments to the club.
    EXPECT_FALSE(canTap("tournament0/btnApply") || canTap("tournament1/btnApply"));
    // Strength far above the rest makes the first rank certain enough to expect.
    server().sql("UPDATE tournament_entry SET Strength = 100000");

    const auto lookAgainAfter = [&](int minutes) {
        open(eOzmPanel::Match);
        skip(minutes * kMinute);
        open(eOzmPanel::MatchTournament);
    };
    // After 79 minutes the round of 8 is on, and ten more see the tournament finished.
    lookAgainAfter(79);
    EXPECT_THAT(textOf("tournament0"), HasSubstr("Round of 8 | Opponent: "));
    wait(4);
    shot(eOzmPanel::MatchTournament);
    tap("tournament0/btnVS");
    // A bracket in progress: one later slot is already filled while the next is still empty.
    EXPECT_TRUE(shows("slot11/home") && !shows("slot12/home") && shows("trophy0"));
    shot("bracket-unfinished");
    tap("btnClose");

    lookAgainAfter(10);
    EXPECT_THAT(textOf("tournament0"), HasSubstr("Finished | Rank 1"));
    tap("tournament0/btnVS");
    EXPECT_THAT(textOf("slot15"), HasSubstr("Harbour Rovers"));
    shot(eCtrl::PopupTourVS);
    tap("btnClose");
    tap("tournament0/btnReward");
    shot(eCtrl::PopupTourReward);
    tap("btnClose");
    collectMail();
    // The balance was noted before the fee of 2,000 SP, so a gain of 148,000 means that at least
    // 150,000 came in.
    EXPECT_GE(OzmClubManager::inst().GetSP(), before + 148'000);
    EXPECT_EQ(OzmClubManager::inst().GetTournament512WinCount(), 1);
}

}  // namespace
}  // namespace ozm
