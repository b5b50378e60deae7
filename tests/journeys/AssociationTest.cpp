/*
 * Takes associations through their life on the screens: founding, funds and buildings, the
 * leader's duties, and membership of one that the computer runs. Every club here starts at level
 * 30 with SP in hand, given on the server by prepareClub(). The first two tests found their own
 * association with foundNightOwls(), which ends on its page; the third applies to an existing one
 * instead.
 */
#include <gmock/gmock.h>

#include "harness/ClubJourney.hpp"
#include "localserver/model/Rewards.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Associations : public ClubJourney {
protected:
    void prepareClub() override {
        server().setLevel(clubId(), 30);
        server().give(clubId(), local::kItemSP, 200'000);
    }

    void foundNightOwls() {
        open(eOzmPanel::Assosiation);
        tap("btnFound");
        fill("inpClubName", "Night Owls");
        tap("btnCheck");
        shot(eCtrl::PopupAssoFound);
        tap("btnApply");
        waitFor("btnAttendance");
    }

    void invite(const std::string& club) {
        tap("btnInvite");
        fill("inpClubName", club);
        tap("btnApply");
    }

    // Picks the computer's clubs that are free to join, counted from 0. A club that joins an
    // association drops out of the rows, so the same index can name another club after an
    // invitation.
    std::string freeComputerClub(int index) {
        return server().sql(
            "SELECT Name FROM club WHERE Computer AND Level >= 25 AND AssociationID = 0 LIMIT 1 OFFSET " +
            std::to_string(index));
    }
};

TEST_F(Associations, AFounderRaisesFundsAndSpendsThemOnBuildingsAndGoods) {
    foundNightOwls();
    tap("btnAttendance");
    tap("btnDonate");
    tap("tier3");
    shot(eCtrl::PopupAssoDonation);
    tap("OzmCtrlPopupAssosiationDonation/btnDonate");
    // The attendance and the donation together. The building below takes 100 of it, which leaves
    // the 120 that the next message speaks of.
    EXPECT_EQ(textOf("page1/lblFunds"), "220");
    EXPECT_FALSE(canTap("btnDonate") || canTap("btnAttendance")) << "each is once a day";

    tap("view0/1/btnLearning");
    shot(eCtrl::PopupAssoUpgrade);
    tap("btnApply");
    tap("view0/1/btnAdjust");
    tap("sliderEffect");
    EXPECT_EQ(textOf("lblRemainTime"), "25:00");
    EXPECT_FALSE(canTap("btnApply")) << "125 is more than the 120 left";
    // A shorter drag to the left brings the price down from 125 to 100, which the funds can bear:
    // 120 - 100 leaves the 20 checked below.
    dragBy("sliderEffect", {-60, 0});
    shot(eCtrl::PopupAssoAdjust);
    tap("btnApply");
    EXPECT_EQ(textOf("page1/lblFunds"), "20");
    EXPECT_TRUE(shows("view0/1/running"));

    tap("tabs/btnTab4");
    tap("view3/60005/btnBuy");
    EXPECT_THAT(textOf("lblMyContribution"), HasSubstr("100"));
    EXPECT_FALSE(canTap("view3/60005/btnBuy")) << "one a day";
    shot("association-shop");
}

TEST_F(Associations, TheLeaderEditsInvitesExpelsAndHandsOver) {
    foundNightOwls();
    // Sets the funds directly, in place of raising them by attendance and donations, which are
    // limited to once a day.
    server().sql("UPDATE association SET Funds = 700 WHERE Name = 'Night Owls'");
    fill("inpIntroduce", "We play after dark.");
    tap("introduction/edit");
    fill("inpNotice", "Derby on Friday: bring your best eleven.");
    key(Key::Enter);
    tap("btnLevelUp");
    shot(eCtrl::PopupAssoLevelUp);
    tap("btnApply");

    tap("btnChangeName");
    fill("inpClubName", "Extra Time");
    tap("btnCheck");
    tap("btnApply");
    EXPECT_FALSE(textOf("lblMessage").empty() || canTap("btnApply")) << "the name is taken";
    shot(eCtrl::PopupAssoChangeName);
    fill("inpClubName", "Barn Owls");
    tap("btnCheck");
    tap("btnApply");
    tap("btnEmblem");
    shot(eCtrl::PopupAssoChangeEmblem);
    tap("btnApply");

    // No club has this name, so the popup stays open and has to be closed by hand before the real
    // invitations.
    invite("Nobody");
    shot(eCtrl::PopupAssoInvite);
    key(Key::Escape);
    const std::string heir = freeComputerClub(40);
    const std::string outcast = freeComputerClub(0);
    // The list is complete before the loop starts, so all three names are looked up before the
    // first invitation changes which clubs are free.
    for (const std::string& club : {heir, outcast, freeComputerClub(300)}) invite(club);
    tap("tabs/btnTab1");
    // The two labels are read as one text: the name, then 4 members of 12, the founder and the
    // three invited.
    EXPECT_EQ(textOf("page1/lblName") + textOf("lblCount"), "Barn Owls4/12");
    EXPECT_FALSE(canTap("btnClosure")) << "others are still members";

    tap("tabs/btnTab2");
    tap(outcast);
    shot("association-members");
    tap("btnRelease");
    tap("OK");
    // Waits for the expelled club to leave the list before another member is picked from it.
    waitUntilGone(outcast);
    tap(heir);
    // Leadership passes to the heir first; only then does the founder leave, while other members
    // remain.
    tap("btnMandate");
    tap("role2");
    shot(eCtrl::PopupAssoMandate);
    tap("btnApply");
    tap("OK");

    tap("tabs/btnTab1");
    tap("btnLeave");
    tap("OK");
    waitFor("btnFound");
    shot("association-none");
}

TEST_F(Associations, AComputerRunAssociationTakesInAnApplicant) {
    open(eOzmPanel::Assosiation);
    tap("Find an association");
    shot("association-search");
    fill("inputFind", "floodlight");
    tap("btnFind");
    EXPECT_EQ(count("btnContact"), 1);
    tap("btnContact");

    // The association's answer comes as a notice in the mail, and the membership is taken up from
    // there.
    open(eOzmPanel::Mail);
    tap("Notices");
    tap("btnGet");
    tap("OK");
    waitUntilGone("btnGet");
    open(eOzmPanel::Assosiation);
    // A plain member may neither invite nor build.
    EXPECT_FALSE(canTap("btnInvite") || canTap("view0/1/btnUpgrade"));
    wait(4);
    shot(eOzmPanel::Assosiation);

    open(eOzmPanel::Home);
    // Counted while still a member, to compare with after leaving: 7 icons here would have to
    // become 2.
    const int buffsAsMember = count("buffs/sprIcon");
    open(eOzmPanel::Assosiation);
    tap("btnLeave");
    tap("OK");
    waitFor("btnFound");
    open(eOzmPanel::Home);
    EXPECT_EQ(count("buffs/sprIcon"), buffsAsMember - 5) << "the buildings' buffs went with the membership";
}

}  // namespace
}  // namespace ozm
