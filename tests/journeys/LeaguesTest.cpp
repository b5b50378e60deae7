/*
 * Follows a club through a season of the group league and of the world ranking, from the match hub
 * to the prize in its mail. The fixture holds the shared steps: entering a competition, kicking
 * off, coming back after the season and collecting the mail. They build on each other, since
 * collectMail starts from the result popup that returnNextSeason leaves open. A further test only
 * looks things up: other leagues, rewards and scorers.
 */
#include <gmock/gmock.h>

#include "harness/MatchJourney.hpp"
#include "localserver/core/Calendar.hpp"
#include "platform/toolkit/Widget.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Leagues : public MatchJourney {
protected:
    // The world ranking opens at club level 5, so a new club could not enter it.
    void prepareClub() override { server().setLevel(clubId(), 5); }

    // The replies are awaited so that callers can read the tables straight away.
    void enterFromHub(const std::string& button) {
        tap("btnMatch");
        tap(button);
        tap(button);
        waitForReplies();
    }

    void kickOff(const Target& button) {
        // A match may start only 3 s after the last one.
        wait(3);
        tap(button);
        tap("OzmCtrlPopupMsg/btnYes");
    }

    /// Comes back a week later, to the popups that Home opens after the daily reward.
    void returnNextSeason(eCtrl result) {
        skip(local::kDaysInSeason * local::kDay);
        logInAgain();
        // Closes the daily reward, which stands in front of the season's result.
        key(Key::Escape);
        waitUntil([&] { return OzmCtrlManager::isShown(result); });
        EXPECT_EQ(Widget::of(OzmCtrlManager::GetCtrl(result)->object())->alpha(), 1) << "it shows at once";
        wait(1);
        shot(result);
    }

    void collectMail(const std::string& title) {
        tap("btnOK");
        // Read after the popup is closed and before the mail is collected. The wait at the end
        // needs only a rise, so the amount itself is not checked.
        const int before = OzmClubManager::inst().GetSP();
        tap("btnMail");
        tap("Goods");  // the daily reward's cards come later and push a season's prizes out of sight
        waitFor(title);
        tap("btnGetAll");
        waitUntil([&] { return OzmClubManager::inst().GetSP() > before; });
    }

    // The grid's rows are named after club ids.
    std::string ownRow() const { return "grid/" + std::to_string(clubId()); }
};

TEST_F(Leagues, AClubPlaysItsGroupAndIsPromotedAndPaid) {
    enterFromHub("btnMatch3");
    EXPECT_THAT(textOf("OzmPanelMatchTQLeague/lblTitle"), HasSubstr("Rookie League Group 1"));
    EXPECT_THAT(textOf("OzmPanelMatchTQLeague/lblTitle"), testing::ContainsRegex("Season [0-9]+  Rookie"))
        << "an English season ends with its number";
    // One button for each opponent still to be played: a win takes one away and leaves 7.
    EXPECT_EQ(count("btnMatch"), 8);
    EXPECT_EQ(textOf(ownRow() + "/lblRank"), "-");
    // Tab 3 is the one lit on arrival. Tab 4 is therefore a later day and cannot be opened, while
    // tab 2, an earlier one, opens below but offers no match.
    EXPECT_FALSE(canTap("days/btnTab4"));

    kickOff("table/btnMatch");
    playMatch(Outcome::Win);
    waitFor("Won");
    EXPECT_EQ(count("btnMatch"), 7);
    EXPECT_EQ(textOf(ownRow() + "/lblScore"), "3");
    shot(eOzmPanel::MatchLumenLeague);
    tap("days/btnTab2");
    EXPECT_EQ(count("btnMatch"), 0);

    returnNextSeason(eCtrl::PopupTQLeagueResult);
    EXPECT_THAT(textOf("lblResult"), HasSubstr("goes up to the County League"));
    collectMail("League reward");
    open(eOzmPanel::ClubManage);
    tap("History");
    waitFor("Rookie League Group 1");
}

TEST_F(Leagues, TheHighestLeaguesTheRewardsAndTheScorersCanBeLookedUp) {
    enterFromHub("btnMatch3");
    // Each tap on the same button moves on by one group, and after the third it starts again at
    // the first.
    for (const std::string group : {"1", "2", "3", "1"}) {
        tap("btnWorldLeague");
        EXPECT_THAT(textOf("OzmPanelMatchTQLeague/lblTitle"), HasSubstr("World League Group " + group));
    }
    tap("btnMasterLeague");
    EXPECT_EQ(count("trophy1"), 1);
    EXPECT_EQ(count("arrow2"), 3);
    shot("league-master");
    tap("days/btnTab3");  // already lit, and still the way back to the own group
    EXPECT_EQ(count("btnMatch"), 8);

    tap("btnReward");
    wait(1);
    EXPECT_EQ(textOf("rewards/grid/0"), "1st | 25 GP | 30,000 SP");
    tap("Regional League");
    // Rows count from 0 and may cover several places: the fifth row stands for the 7th to the 9th.
    EXPECT_EQ(textOf("rewards/grid/4"), "7th to 9th | - | 15,000 SP");
    shot(eCtrl::PopupTQLeagueReward);
    key(Key::Escape);

    tap("btnPlayerRank");
    // Kept to compare with: the assists have to differ from it, and the reopened popup has to show
    // it again, on its first tab rather than the one last used.
    const std::string scorers = textOf("players");
    shot(eCtrl::PopupPlayerRank);
    tap("Assists");
    EXPECT_NE(textOf("players"), scorers);
    key(Key::Escape);
    tap("btnPlayerRank");
    EXPECT_EQ(textOf("players"), scorers);
    EXPECT_TRUE(shows("tabs/btnTab1/on"));
}

TEST_F(Leagues, AClubEntersTheWorldRankingClimbsAndIsPaid) {
    enterFromHub("btnMatch2");
    // Until the club has joined there is no match to start.
    EXPECT_FALSE(shows("btnStart"));
    tap("btnJoin");
    kickOff("btnStart");
    playMatch(Outcome::Win);
    wait(3);
    // The win adds 10 to the 1,000 points that a club starts with, and uses up one of 15 matches,
    // which leaves 14.
    EXPECT_EQ(textOf("lblLeagePoint"), "1,010P");
    EXPECT_EQ(textOf("lblLeageCount"), "14");
    EXPECT_THAT(textOf("chart"), AllOf(HasSubstr("Day 3"), HasSubstr("1,000"), HasSubstr("1,010")));
    EXPECT_THAT(textOf("matches"), AllOf(HasSubstr("▲10"), HasSubstr("03.04 12:")));
    EXPECT_THAT(textOf(ownRow()), HasSubstr("1,010P"));
    shot(eOzmPanel::MatchWorldRaking);

    tap("Leaders");
    EXPECT_TRUE(shows("trophy1"));
    shot("ranking-leaders");
    tap("btnReward");
    waitFor("150,000 SP");
    shot(eCtrl::PopupLeagueReward);
    key(Key::Escape);
    tap("btnPlayerRank");
    EXPECT_GT(count("lblPoint"), 0);

    returnNextSeason(eCtrl::PopupLeagueResult);
    EXPECT_THAT(textOf("lblResult"), HasSubstr("/ 1010P"));
    collectMail("World ranking reward");
    open(eOzmPanel::MatchWorldRaking);
    // The new season starts afresh: the club has to join again, and its 1,010 points are back at
    // 1,000.
    EXPECT_TRUE(shows("btnJoin"));
    EXPECT_EQ(textOf("lblLeagePoint"), "1,000P");
}

}  // namespace
}  // namespace ozm
