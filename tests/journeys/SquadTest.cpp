/*
 * Plays the squad panel: cards are dragged between slots, swapped in from the list, given roles
 * and stored in presets. The tests compare three states, namely what the field shows (idOn), what
 * the client's presets hold (holderOf) and what the server has stored (savedSlotOf). An edit stays
 * with the client until btnSave sends it, so these may differ for a while, and many checks are
 * about just that difference. Most tests therefore note who stands where before they move anyone,
 * and log in again to see what was really kept.
 */
#include <fstream>

#include "foundation/OzmDataManager.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {
namespace {

using enum eOzmFormation;
using testing::HasSubstr;

/// The first starter deck plays 4-3-3.
class SquadJourney : public ClubJourney {
protected:
    // Adds six cards to the starter deck. The numbers passed in are licenses, while the id of a
    // card comes from club.add; the tests keep the ids of the two cards that they bring in by
    // name, and the other four only fill the list.
    void prepareClub() override {
        server().edit(clubId(), [this](local::Club& club) {
            const auto give = [&](int license) {
                return club.add(local::plainCard(club.world().tables, license)).id;
            };
            starStriker = give(60000);
            spareKeeper = give(10003);
            for (const int license : {40001, 30002, 50004, 20005}) give(license);
        });
    }

    void SetUp() override {
        ClubJourney::SetUp();
        open(eOzmPanel::Squad);
    }

    SceneObject& part(std::string_view name) {
        return *OzmPanelManager::GetPanel(eOzmPanel::Squad)->object().find(name);
    }
    OzmCtrlFieldItem& slot(eOzmFormation place, const char* field = "squadField") {
        return require<OzmCtrlField>(part(field)).slot(toInt(place));
    }
    OzmCtrlCard& card(eOzmFormation place, const char* field = "squadField") {
        return *slot(place, field).GetCard();
    }
    // Returns 0 for an empty slot. The check comes first because card dereferences what GetCard
    // returns and so may only be used on an occupied slot.
    int idOn(eOzmFormation place) { return slot(place).GetCard() ? card(place).GetID() : 0; }
    OzmCtrlList& list() { return require<OzmCtrlList>(part("playerList/view")); }
    SquadPresets& presets() { return OzmDataManager::inst().squadPresets; }
    int holderOf(eOzmRolePos role) { return presets().GetSquadRolls(role); }

    // Reads the server's own record, which differs from idOn while an edit is unsaved. The edit
    // call changes nothing here; it only copies the slot out.
    eOzmFormation savedSlotOf(int cardId) {
        eOzmFormation saved{};
        server().edit(clubId(), [&](local::Club& club) { saved = club.card(cardId).slot; });
        return saved;
    }

    // Tapping a row offers its card for a swap, and the cards that it can replace then show a
    // btnSwap.
    void offer(int cardId) {
        SceneObject& row = *list().GetListItem(cardId);
        scrollTo(row);
        tap(row);
    }

    int starStriker = 0;
    int spareKeeper = 0;
};

TEST_F(SquadJourney, DraggedCardsAreSavedAndFoundAgain) {
    EXPECT_FALSE(canTap("btnSave"));
    const int keeper = idOn(GK), back = idOn(DF0), striker = idOn(ST2), substitute = idOn(Sub3);

    // Three moves that must be refused: a goalkeeper to a free outfield slot, a goalkeeper onto a
    // defender, and a substitute to a free slot on the field. None may leave an edit behind, so
    // btnSave stays locked.
    drag(card(GK), slot(DMF0));
    EXPECT_TRUE(shows("goalkeepers only play in goal"));
    drag(card(GK), card(DF0));
    drag(card(Sub3), slot(AMF0));
    EXPECT_EQ(idOn(GK), keeper);
    EXPECT_EQ(idOn(Sub3), substitute);
    EXPECT_FALSE(canTap("btnSave"));

    // A starter, unlike a substitute, may move to a free slot, and is marked as a misfit there.
    // The substitute gets on the field by being dropped on a starter, whose place he takes.
    drag(card(DF0), slot(AMF0));
    EXPECT_EQ(idOn(AMF0), back);
    EXPECT_EQ(count("lblMisfit"), 1);
    drag(card(Sub3), card(DF1));
    EXPECT_EQ(idOn(DF1), substitute);
    tap(card(ST2));
    wait(4);
    shot("squad-targets");

    // The newcomer takes over the roles of the man whom he replaces.
    presets().SetSquadRolls(eOzmRolePos::Captain, striker);
    presets().SetSquadRolls(eOzmRolePos::FreeKickerLeft, striker);
    offer(starStriker);
    EXPECT_EQ(count("btnSwap"), 17);
    shot("squad-substitute");
    tap(*card(ST2).object().child("btnSwap"));
    shot("squad-substitution");
    // Cancelling ends the offer as well as the swap, so the card is offered again before the
    // second try.
    tap("OzmCtrlPopupMsg/btnCancel");
    EXPECT_EQ(idOn(ST2), striker);
    offer(starStriker);
    tap(*card(ST2).object().child("btnSwap"));
    tap("btnYes");
    EXPECT_EQ(holderOf(eOzmRolePos::Captain), starStriker);
    EXPECT_EQ(holderOf(eOzmRolePos::FreeKickerLeft), striker);
    EXPECT_TRUE(list().GetListItem(striker)->isActive());

    // A reply that only changes a card's properties leaves the edits alone.
    OzmCardManager::inst().m_bChangedJustProperty = true;
    refreshClub();
    EXPECT_EQ(idOn(ST2), starStriker);

    tap("btnSave");
    EXPECT_FALSE(canTap("btnSave"));
    // The save also covers the man who left the field: the server now has him in Reserve.
    EXPECT_EQ(savedSlotOf(striker), Reserve);
    logInAgain();
    dismissPopups();
    open(eOzmPanel::Squad);
    EXPECT_EQ(idOn(AMF0), back);
    EXPECT_EQ(idOn(DF1), substitute);
    EXPECT_EQ(card(ST2).GetRollPosition(), eOzmRolePos::Captain);
}

TEST_F(SquadJourney, TheListIsFilteredAndTheCoachPicks) {
    shot(eOzmPanel::Squad);
    // Rows are named after card ids. The same card comes first in one order and last in the other,
    // which shows that the toggle reverses the list.
    EXPECT_EQ(list().shownRows().front()->name(), std::to_string(starStriker));
    tap("tglOrder");
    EXPECT_EQ(list().shownRows().back()->name(), std::to_string(starStriker));
    tap("popupFilter");
    tap("GK");
    for (SceneObject* row : list().shownRows()) EXPECT_THAT(textOf(*row), HasSubstr("GK"));

    // Cards that the filter leaves out come in too, and each slot keeps its role.
    const eOzmFormation captainsSlot = presets().GetSquadFormation(holderOf(eOzmRolePos::Captain));
    tap("btnAuto");
    shot("squad-auto");
    waitUntilGone("autoSquadNotice");
    const eOzmFormation starsSlot = presets().GetSquadFormation(starStriker);
    // Stops the test if the star was not picked, because the next line looks up this slot on the
    // field.
    ASSERT_TRUE(isStarter(starsSlot));
    EXPECT_EQ(idOn(starsSlot), starStriker);
    // The captain's slot was noted before the pick, so whoever stands there now has to be the
    // captain, even if he is a different man.
    EXPECT_EQ(holderOf(eOzmRolePos::Captain), idOn(captainsSlot));
    tap("btnSave");
    EXPECT_EQ(savedSlotOf(starStriker), starsSlot);
}

TEST_F(SquadJourney, InstructionsAndRolesCountOnceTheirViewIsCompleted) {
    tap("btnTactics");
    tap("Long ball");
    // Escape drops the choice made in this view, so Attack is still 0. Only btnDone carries the
    // choices over into the preset.
    key(Key::Escape);
    EXPECT_EQ(presets().GetSquadTactics(eTeamInstruction::Attack), 0);
    tap("btnTactics");
    tap("Wing play");
    tap("High press");
    shot("squad-tactics");
    tap("btnDone");

    tap("btnSetPieces");
    // One man may hold several roles: the same card is dropped on two of them and stays in its
    // slot on the field.
    drag(card(DF0, "starterField"), part("role8"));
    drag(card(DF0, "starterField"), part("role1"));
    tap(*require<OzmCtrlFieldItem>(part("role0")).GetCard());
    shot("squad-setpieces");
    // Dropping the card on the trash empties the captain's role. Done is accepted all the same,
    // with a reminder, and the squad can be saved with 0 as its captain.
    drag(*require<OzmCtrlFieldItem>(part("role0")).GetCard(), "trash");
    tap("btnDone");
    EXPECT_TRUE(shows("still needs a captain"));
    EXPECT_EQ(card(DF0).GetRollPosition(), eOzmRolePos::Striker);

    tap("btnSave");
    const CClubInfo& club = OzmClubManager::inst().m_cMyClubInfo;
    // The club's info is read after btnSave, since instructions and roles live only in the preset
    // until then. "Wing play" and "High press" are both stored as 3.
    EXPECT_EQ(club.integer(eOzmMSGClubInfo::TeamInstructionAttack), 3);
    EXPECT_EQ(club.integer(eOzmMSGClubInfo::TeamInstructionDefense), 3);
    EXPECT_EQ(club.integer(eOzmMSGClubInfo::CornerKickerRight), idOn(DF0));
    EXPECT_EQ(club.integer(eOzmMSGClubInfo::Captain), 0);
}

TEST_F(SquadJourney, PresetsAreAddedSwitchedAndDeleted) {
    const int back = idOn(DF0);
    // Each round adds a preset and moves the same man on from where the last one left him. He
    // stands in DF0 in the first preset, DMF0 in the second and AMF0 in the third, so his slot
    // tells which preset is on the field.
    for (const auto& [from, to] : {std::pair(DF0, DMF0), std::pair(DMF0, AMF0)}) {
        tap("btnSquad");
        tap("btnAdd");
        tap("btnClose");
        drag(card(from), slot(to));
        tap("btnSave");
    }
    logInAgain();
    dismissPopups();
    open(eOzmPanel::Squad);
    EXPECT_EQ(textOf("lblCurSet"), "3");

    tap("btnSquad");
    shot(eCtrl::PopupSquadList);
    // Rows count from 0 and lblCurSet from 1, so this is the first preset. Tapping a row only
    // previews it; leaving with Escape instead of btnSelect brings the third one back.
    tap("OzmCtrlPopupSquadList/view/0");
    EXPECT_EQ(idOn(DF0), back);
    key(Key::Escape);
    EXPECT_EQ(idOn(AMF0), back);

    // The saved preset stays the saved one while another is being edited.
    tap("btnSquad");
    tap("OzmCtrlPopupSquadList/view/1");
    tap("btnSelect");
    tap("btnSquad");
    // Deleting the first preset moves the others down by one. The selected second becomes number
    // 1, and the saved third now has index 1. Neither step saves anything, so the server still has
    // the man in AMF0.
    tap("OzmCtrlPopupSquadList/view/0/btnDelete");
    tap("btnClose");
    EXPECT_EQ(textOf("lblCurSet"), "1");
    EXPECT_EQ(idOn(DMF0), back);
    EXPECT_EQ(presets().m_squadSaved, 1);
    EXPECT_EQ(savedSlotOf(back), AMF0);
}

TEST_F(SquadJourney, ANewPresetKeepsTheLineUpItWasAddedWithUntilItIsSaved) {
    const int back = idOn(DF0);
    // The move is not saved before btnAdd, so the new preset takes it along while the server keeps
    // DF0.
    drag(card(DF0), slot(DMF0));
    tap("btnSquad");
    tap("btnAdd");
    tap("btnClose");
    EXPECT_EQ(textOf("lblCurSet"), "2");

    // Any reply that changes the cards rebuilds the presets.
    OzmWebServer::inst().RequestMyPlayerList();
    waitForReplies();
    EXPECT_EQ(idOn(DMF0), back);
    EXPECT_EQ(savedSlotOf(back), DF0);

    logInAgain();
    dismissPopups();
    open(eOzmPanel::Squad);
    EXPECT_EQ(textOf("lblCurSet"), "1") << "the server still has the first";
    EXPECT_EQ(idOn(DF0), back);
    tap("btnSquad");
    // The login put the server's line-up on the field, but the added preset was kept as well and
    // comes back when it is selected.
    tap("OzmCtrlPopupSquadList/view/1");
    tap("btnSelect");
    EXPECT_EQ(idOn(DMF0), back);
}

TEST_F(SquadJourney, APresetEditedByHandThatBreaksTheRulesIsDroppedWhenRead) {
    const int keeper = idOn(GK), back = idOn(DF1);
    std::string lineup;
    // Writes a pair of card id and slot for each place, with the goalkeeper and a defender
    // exchanged to break the rule that goalkeepers only play in goal. An empty slot gets the id 0.
    // The cast steps through the enum, so the slots from GK to Sub6 must be numbered without gaps.
    for (auto place = GK; place <= Sub6; place = static_cast<eOzmFormation>(toInt(place) + 1)) {
        const int id = place == GK ? back : place == DF1 ? keeper : idOn(place);
        lineup += formatText("{0},{1},", id, toInt(place));
    }
    const std::string preset = lineup + "=2,2,=0,0,0,0,0,0,0,0,0,";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the next login reads it.
    std::ofstream(options.game.dataFolder / formatText("Squad{0}.inl", clubId()))
        << preset << "/" << preset << "/2/0\n";

    logInAgain();
    dismissPopups();
    open(eOzmPanel::Squad);
    EXPECT_EQ(idOn(GK), keeper) << "the saved preset follows the server";
    tap("btnSquad");
    tap("OzmCtrlPopupSquadList/view/1");
    tap("btnSelect");
    // Both presets in the file are the same, but the first is overruled by the server. The second
    // is read as written and loses the two misplaced men, whose slots stay empty.
    EXPECT_EQ(idOn(GK), 0);
    EXPECT_EQ(idOn(DF1), 0);
    EXPECT_THAT(recentLog(), HasSubstr("preset 2 breaks the squad rules"));
}

TEST_F(SquadJourney, LeavingAsksAboutUnsavedChanges) {
    const int back = idOn(DF0);
    // Cancel leaves without saving and "btnYes" saves first; both end on Home. The order matters:
    // each round must start with the man in DF0, and the saving round leaves him in DMF0.
    for (const auto& [answer, saved] :
         {std::pair("OzmCtrlPopupMsg/btnCancel", DF0), std::pair("btnYes", DMF0)}) {
        ASSERT_EQ(idOn(DF0), back);
        drag(card(DF0), slot(DMF0));
        key(Key::Escape);
        tap(answer);
        waitForReplies();
        EXPECT_TRUE(isOn(eOzmPanel::Home));
        EXPECT_EQ(savedSlotOf(back), saved);
        open(eOzmPanel::Squad);
        EXPECT_FALSE(canTap("btnSave"));
    }
}

TEST_F(SquadJourney, ARefusedSaveCanBeTriedAgain) {
    offer(spareKeeper);
    tap(*card(GK).object().child("btnSwap"));
    tap("btnYes");
    // Moves the goalkeeper to the training camp on the server while the client still has him in
    // goal, so the save that follows is refused. The card is a copy, and the change counts only
    // once club.save writes it back.
    server().edit(clubId(), [this](local::Club& club) {
        local::Card keeper = club.card(spareKeeper);
        keeper.slot = TrainingCamp;
        club.save(keeper);
    });
    tap("btnSave");
    EXPECT_EQ(savedSlotOf(spareKeeper), TrainingCamp);
    // A refusal undoes nothing on the client: the line-up stays as edited and btnSave stays open
    // for another try.
    EXPECT_EQ(idOn(GK), spareKeeper);
    EXPECT_TRUE(canTap("btnSave"));
}

}  // namespace
}  // namespace ozm
