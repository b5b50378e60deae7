/*
 * Edits and reads the club's own screen: emblem, kits, introduction, facilities, name and history,
 * with the level-up notice and the auction rows beside it. Each test starts on the ClubManage
 * panel of a fresh journey. Where a state is slow or hard to reach, editClub sets it on the server
 * or a ready record is handed to the control, and the checks then read the labels and buttons.
 * Values that must last are compared after a new login.
 */
#include "club/profile/AuctionRows.hpp"
#include "club/profile/OzmCtrlPopupLevelup.hpp"
#include "club/profile/OzmPanelClub.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using local::ClubColumn;
using testing::HasSubstr;

class ClubProfile : public ClubJourney {
protected:
    // The base set-up has to come first, since a panel can be opened only once the journey's game
    // is running.
    void SetUp() override {
        ClubJourney::SetUp();
        open(eOzmPanel::ClubManage);
    }

    static OzmClubManager& club() { return OzmClubManager::inst(); }
    static OzmPanelClub& screen() { return OzmPanelManager::GetPanel<OzmPanelClub>(); }
};

TEST_F(ClubProfile, EmblemKitsAndIntroductionAreEditedAndKept) {
    tap("btnEmblemEdit");
    // A new club gets into the editor without being turned away by a level notice.
    EXPECT_FALSE(shows("Club level 3"));
    key(Key::Escape);

    setLevel(45);
    tap("btnEmblemEdit");
    // The random design comes first so that each pick below has to replace a part of it. A pick
    // that did nothing would show in the number checked at the end.
    tap("btnRandom");
    tap("list1/21");
    tap("Ornament");
    tap("list3/15");
    tap("Surround");
    tap("list4/11");
    tap("Symbol");
    tap("list2/12");
    shot(eCtrl::PopupEmblem);
    tap("btnApply");

    tap("btnUniformEdit");
    tap("btnRandom");
    tap("tabs/btnTab2");
    tap("list2/905");
    tap("tabs/btnTab3");
    tap("list3/504");
    tap("tabs/btnTab1");
    tap("list1/809");
    shot(eCtrl::PopupUniform);
    tap("btnApply");

    fill("inpIntroduce", "Pride of the harbour");
    tap("btnIntroduce");
    // Text with braces is refused, so the introduction sent before it has to remain.
    fill("inpIntroduce", "Not {this}");
    tap("btnIntroduce");

    // Logging in again loads the club from the server, so the checks see what was saved and not
    // what the screen still held.
    logInAgain();
    // The emblem number joins the picks of list1 to list4, two digits each: 21, 12, 15 and 11 give
    // 21121511.
    EXPECT_EQ(club().GetTeamEmblem(), 21121511);
    // The kit number works the same way with three digits each: 809, 905 and 504 give 809905504.
    EXPECT_EQ(club().GetTeamUniform(), 809905504);
    EXPECT_EQ(club().GetClubIntroduce(), "Pride of the harbour");
}

TEST_F(ClubProfile, AFacilityCountsDownAndIsCollected) {
    // 4,000 SP pay for the upgrades of slots 1 and 2, but not for the third one asked for at the
    // end.
    editClub([](local::Club& club) {
        club.set(ClubColumn::SP, 4000);
        club.set(ClubColumn::Exp, 25);
        club.set(ClubColumn::SocialStaff, 2);
    });
    EXPECT_EQ(textOf("Slot3/lblLevel"), "Lv.2(MAX)");
    EXPECT_FALSE(canTap("Slot3/btnUpgrade"));

    tap("Slot1/btnUpgrade");
    tap("OzmCtrlPopupSocialDesc/btnUpgrade");
    // The upgrade has been paid for but is still being built, so it cannot be collected yet.
    EXPECT_FALSE(canTap("Slot1/btnUpgradeComplete"));
    waitUntil([&] { return canTap("Slot1/btnUpgradeComplete"); }, 65);

    // Slot 2 starts while slot 1 is finished but not collected, so one must not hold up the other.
    tap("Slot2/btnUpgrade");
    EXPECT_EQ(textOf("lblContent4"), "0:01:00");
    shot(eCtrl::PopupSocialDesc);
    tap("OzmCtrlPopupSocialDesc/btnUpgrade");
    shot(eOzmPanel::ClubManage);

    // The better reward shows after collecting, and slot 1 then offers its next upgrade.
    tap("Slot1/btnUpgradeComplete");
    EXPECT_EQ(textOf("Slot1/lblAddmoney"), "SP match rewards +50");
    tap("Slot1/btnUpgrade");
    tap("OzmCtrlPopupSocialDesc/btnUpgrade");
    EXPECT_TRUE(OzmCtrlManager::IsActivePopup()) << "no SP are left";
}

TEST_F(ClubProfile, RenamingNeedsTheRightAndAFreeName) {
    EXPECT_FALSE(shows("btnChangeClubName"));
    // The right to rename is a number on the club. The button appears with it and has gone again
    // after the one renaming below.
    editClub([](local::Club& club) { club.set(ClubColumn::ChangeClubName, 1); });
    tap("btnChangeClubName");
    tap("btnCheck");
    EXPECT_FALSE(canTap("btnApply")) << "the present name is taken";

    fill("inpClubName", "Northgate United");
    tap("btnCheck");
    shot(eCtrl::PopupChangeClubName);
    // Keeps the message for a free name, so that the taken name can be shown to bring a different
    // one without spelling out either.
    const std::string available = textOf("lblMessage");
    fill("inpClubName", server().sql("SELECT Name FROM club WHERE ID = 1"));
    // Apply follows a changed name with no new check. The good result for the name before must not
    // carry over to this one.
    tap("btnApply");
    EXPECT_NE(textOf("lblMessage"), available);

    fill("inpClubName", "Northgate United");
    tap("btnApply");
    EXPECT_EQ(textOf("page0/lblClubName"), "Northgate United");
    EXPECT_FALSE(shows("btnChangeClubName"));
}

TEST_F(ClubProfile, HistoryShowsOnlyTheSeasonsOfItsTab) {
    editClub([](local::Club& club) { club.set(ClubColumn::Tournament512WinCount, 2); });
    open(eOzmPanel::Home);
    // Enters from another screen straight on the history page, without a tap on its tab.
    screen().SetGuideEnter(OzmPanelClub::History);
    waitForReplies();

    // In the first season the fourth value, 4, is the group named in "County League Group 4".
    const CLumenLeagueSeasonHistoryList league(
        {CLumenLeagueSeasonHistory({"2026", "9", "2", "4", "9", "3", "2", "2"}),
         CLumenLeagueSeasonHistory({"2026", "8", "1", "7", "12", "1", "1", "1"})});
    screen().m_ctrlHistory->SetTQLeagueSeasonList(league);
    waitFor("County League Group 4");
    shot("panel-ClubManage-history");

    tap("World ranking");
    screen().m_ctrlHistory->SetWorldRankingSeasonList({});
    // A league list that arrives while the ranking tab is open must not be drawn there. The
    // ranking list is empty, so the tab keeps showing zeroHistory.
    screen().m_ctrlHistory->SetTQLeagueSeasonList(league);
    waitFor("zeroHistory");
    EXPECT_FALSE(shows("County League"));

    tap("Tournaments");
    EXPECT_EQ(textOf("lblWins512"), "2");
    shot("panel-ClubManage-tournaments");

    open(eOzmPanel::Home);
    // Opening the screen afresh starts on its first page and not on the history page left behind.
    open(eOzmPanel::ClubManage);
    EXPECT_TRUE(shows("myEmblem"));
}

TEST_F(ClubProfile, TheLevelUpNoticeComparesTheTwoLevels) {
    // A copy is raised, while the club's own record stays as it was. The popup therefore has an
    // old and a new state to compare.
    CClubInfo after = club().m_cMyClubInfo;
    after.set(ClubColumn::Level, 2);
    after.set(ClubColumn::PlayerCardMaxCount, club().GetClubPlayerCardMaxCount() + 1);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupLevelup>().SetPopup(after);
    shot(eCtrl::PopupLevelup);
    EXPECT_EQ(textOf("lblContent3"), "120s ▶ 119s");
    EXPECT_THAT(textOf("subContent"), HasSubstr("Lv.2 ▶ Lv.3"));
    tap("btnConfirm");
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupLevelup));
}

TEST_F(ClubProfile, AuctionRowsShowAClubOrAnEmptySlot) {
    // The rows get a small layout of their own under the scene's root, so they can be filled
    // without any auction on the server.
    Layouts::current().files().define("Auctions", R"(
        <column layer="popups" fill="panel" padding="24" gap="8">
          <auctionRow name="slot" class="OzmCtrlItemAuction"/>
          <auctionRow name="running" class="OzmCtrlItemAuctionRegister"/>
        </column>)");
    SceneObject& sheet = Layouts::current().instantiate("Auctions", scene().root());
    auto& slot = Part(sheet, "slot").as<OzmCtrlItemAuction>();
    const CAuctionRegister auction({"7", "12", "Northgate United", "GB", "31", "21121511"});

    for (const int index : {0, 1}) {
        // An empty record stands for a slot without a club. It shows no emblem at either index,
        // but its button works at index 1 and not at index 0.
        slot.SetData(index, {});
        waitFrames(1);
        EXPECT_FALSE(shows("slot/emblem"));
        EXPECT_EQ(canTap("slot/btnAction"), index != 0);
    }
    slot.SetData(1, auction);
    Part(sheet, "running").as<OzmCtrlItemAuctionRegister>().SetData(auction);
    shot("auction-rows");
    EXPECT_EQ(textOf("slot/club"), "Northgate United | United Kingdom | Lv.31");
    // The same index 1 had a working button while it was empty. With a club in it the button is
    // dead.
    EXPECT_FALSE(canTap("slot/btnAction"));
    // The button carries the record's first value, 7, so a click can tell which auction is meant.
    EXPECT_EQ(Part(sheet, "running/btnAction").as<Button>().clickValue, 7);
}

}  // namespace
}  // namespace ozm
