/*
 * Walks through the screen where competitions are chosen and the checks that come before a match.
 * The first two tests tap the competition buttons, where one tap selects and describes and a
 * second one enters or gives the reason for a lock. The other two call the kick-off check and the
 * opponent search directly, without going through a competition.
 */
#include "competitions/hub/KickOff.hpp"
#include "competitions/hub/OzmPopupFindOpponent.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

class MatchHub : public ClubJourney {
protected:
    // Refills each kind and then spends all but the wanted rest, so the result does not depend on
    // what the club had. The rest may not exceed a full stock. Both recovery items are set to the
    // same count.
    void leavePoints(int match, int condition, int items) {
        editClub([=](local::Club& club) {
            using local::Points;
            for (const auto& [kind, left] :
                 {std::pair(Points::Match, match), {Points::Condition, condition}}) {
                club.refill(kind);
                club.spend(kind, club.points(kind) - left);
            }
            club.set(local::ClubColumn::MatchPointCount, items);
            club.set(local::ClubColumn::ConditionPointCount, items);
        });
    }
    // Asks for a match that costs 10 match points and 10 condition. The counter goes up only when
    // the check lets the match through.
    void kickOff() {
        KickOff::ask({10, 10}, [this] { ++requests; });
        tap("btnYes");
    }

    int requests = 0;
};

TEST_F(MatchHub, TheFirstTapDescribesAndALockedCompetitionSaysWhy) {
    tap("btnMatch");
    waitFor("Tap a competition");
    tap("btnMatch2");
    EXPECT_TRUE(shows("collect ranking points"));
    EXPECT_TRUE(shows("btnMatch2/sprLock"));
    tap("btnMatch2");
    waitFor("This opens at club level 5.");
    EXPECT_TRUE(isOn(eOzmPanel::Match));

    setLevel(5);
    waitUntilGone("btnMatch2/sprLock");
    // The level no longer stands in the way here, so it is this lock that keeps the second tap
    // from entering.
    OzmClubManager::inst().SetChallengeLock(true);
    tap("btnMatch5");
    tap("btnMatch5");
    EXPECT_TRUE(shows("btnMatch5/newSeason"));
    EXPECT_TRUE(isOn(eOzmPanel::Match));

    tap("btnMatch0");
    wait(5);
    shot(eOzmPanel::Match);
}

TEST_F(MatchHub, ALockSaysTheLevelThatOpensItAndOpensAtThatLevel) {
    tap("btnMatch");
    tap("btnMatch2");
    EXPECT_EQ(textOf("btnMatch2/sprGuidLine"), "Opens at level 5");
    tap("btnMatch3");
    EXPECT_EQ(textOf("btnMatch3/sprGuidLine"), "Opens at level 3");
    shot("hub-locked");

    // Home last saw the club unplaced; it is placed as soon as it asks for its league.
    setLevel(3);
    waitUntilGone("btnMatch3/sprLock");
    EXPECT_EQ(textOf("btnMatch3/sprGuidLine"), "Enter");
    // This competition is still selected from the tap before the level change, so a single tap
    // enters it.
    tap("btnMatch3");
    waitUntil([&] { return isOn(eOzmPanel::MatchLumenLeague); });
    waitFor("Group");
}

TEST_F(MatchHub, ShortPointsLeadToAnItemTheShopOrATiredSquad) {
    leavePoints(10, 10, 0);
    kickOff();
    EXPECT_EQ(requests, 1);

    // One match point short and no item to make up for it, so the request must not go out.
    leavePoints(9, 10, 0);
    kickOff();
    waitFor("enough match points");
    tap("btnCancel");

    leavePoints(9, 9, 1);
    kickOff();
    waitFor("Use one Energy Drink?");
    tap("btnYes");
    waitForReplies();
    EXPECT_EQ(OzmClubManager::inst().GetClubMatchPointCount(), 0);

    // The drink has restored the match points, so the check now gets as far as the condition,
    // which is still 9 of 10.
    kickOff();
    waitFor("Use one Recovery Kit?");
    tap("btnCancel");
    waitFor("Your squad is tired");
    EXPECT_EQ(requests, 1);
    // Low condition is just a warning: unlike missing match points, it can be accepted, and the
    // match is requested.
    tap("btnYes");
    EXPECT_EQ(requests, 2);
}

TEST_F(MatchHub, TheSearchCountsUntilItsReplyEvenARefusal) {
    tap("btnMatch");
    OzmCtrlManager::GetCtrl<OzmPopupFindOpponent>().StartFindGame(eOzmMatchType::Challenge, -1);
    // Half a second is less than one full count, so the label still shows 0.
    wait(0.5);
    EXPECT_EQ(textOf("lblFindCount"), "0");
    shot(eCtrl::PopupFindOpponent);
    waitUntilGone("lblFindCount", 2);
}

}  // namespace
}  // namespace ozm
