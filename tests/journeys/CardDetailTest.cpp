/*
 * Works through the detail view of a player's card: name, lock and sale, skills, sockets, camps
 * and private tactics. prepareClub() puts a well-equipped reserve into the club, and most tests
 * act on that card by taps. They then compare what the server has saved, through star() and
 * balance(), with values read beforehand. The last test uses a starter from the squad screen
 * instead.
 */
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using local::Currency;
using testing::HasSubstr;

/// On the player screen, with a reserve striker of grade SS as its first card.
class CardDetail : public ClubJourney {
protected:
    void prepareClub() override {
        // The card gets its id only when the club adds it, so m_starId is set in here. The item it
        // wears, the camp in slot 2 and the single socket item are what the tests below start
        // from.
        server().edit(clubId(), [this](local::Club& club) {
            local::Card star = local::newCard(club.world().tables, club.world().dice, 60000);
            star.level = 31;
            star.worn[0] = {.type = 2, .posType = 3, .grade = 4, .level = 3};
            star.camps[2] = {.id = 1002, .gain = 6, .penalty = 2, .socket = 2};
            star.leagueTotal = {.matches = 40, .goals = 22, .assists = 9};
            m_starId = club.add(star).id;
            club.earn(Currency::SP, 500'000);
            club.addItem(toInt(eOzmInventory::Socket), 1);
        });
    }

    void SetUp() override {
        ClubJourney::SetUp();
        open(eOzmPanel::Player);
    }

    // Reads the card anew from the server at each call, so two calls around a tap show the state
    // before and after it.
    local::Card star() {
        return saved([this](local::Club& club) { return club.card(m_starId); });
    }
    int balance(Currency currency) {
        return saved([=](local::Club& club) { return club.balance(currency); });
    }

    // For buttons that ask first: answers yes, then gives the game a second before the caller
    // checks the result.
    void confirm(const Target& button) {
        tap(button);
        tap("btnYes");
        wait(1);
    }
    void sendToCamp(const std::string& nation) {
        tap(nation);
        confirm("btnStart");
    }

    int m_starId = 0;
};

TEST_F(CardDetail, ACardIsRenamedLockedAndSold) {
    shot("detail-on-player");
    // The brackets look like colour markup; the name must be saved exactly as typed.
    fill("inpName", "The [ff0000]Cannon");
    tap("btnEdit");
    EXPECT_EQ(star().name, "The [ff0000]Cannon");
    tap("btnRedo");
    EXPECT_EQ(star().name, "");

    tap("btnLock");
    waitUntilGone("btnRelease");
    tap("btnUnlock");
    tap("btnRelease");
    // A card that wears something cannot be sold, so the item is taken off first.
    EXPECT_TRUE(shows(localText("label", "requiredDetach")));
    tap("equip0/picture");
    tap("btnChange");
    wait(1);
    // Read after the item is off, so that the difference is the price of the sale alone.
    const int before = balance(Currency::SP);
    confirm("btnRelease");
    EXPECT_EQ(balance(Currency::SP), before + 300'000);
    EXPECT_FALSE(canTap("btnRelease")) << "the next card is a starter";
}

TEST_F(CardDetail, ASkillIsChangedAndItsSocketOpenedEnhancedAndRemoved) {
    const int skill = star().skills[1].id, gp = balance(Currency::GP), sp = balance(Currency::SP);
    tap("skill1/picture");
    confirm("btnChangeSkill");
    EXPECT_NE(star().skills[1].id, skill);
    EXPECT_EQ(balance(Currency::GP), gp - 10);

    confirm("btnSocketExpantion");
    shot(eCtrl::PopupSkillDesc);
    tap("btnSocketInfo");
    EXPECT_EQ(textOf("lblCost"), "30,000");
    tap("btnSocketEnhance");
    // The price of the next step shows that the enhancement has gone through, so the balance can
    // be checked.
    waitFor("70,000");
    // The balance was read before the socket was opened, so this also shows that opening it took
    // no SP.
    EXPECT_EQ(balance(Currency::SP), sp - 30'000);
    EXPECT_THAT(textOf("lblEffects"), HasSubstr("+0.5"));
    wait(1);
    shot(eCtrl::PopupSocketInfo);

    key(Key::Escape);
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupSocketInfo));
    tap("skill1/socket");
    confirm("btnSocketRemove");
    EXPECT_TRUE(shows("Socket removed."));
    EXPECT_EQ(star().skills[1].socket, local::kNoSocket);
}

TEST_F(CardDetail, ARefusedEnhancementLeavesThePopupUsable) {
    tap("training2/socket");
    // Empties the purse on the server while the popup is already open, so the refusal comes only
    // after the tap.
    server().edit(clubId(), [](local::Club& club) { club.pay(Currency::SP, club.balance(Currency::SP)); });
    tap("btnSocketEnhance");
    wait(2);
    EXPECT_TRUE(canTap("btnSocketEnhance"));
    EXPECT_EQ(star().camps[2].socket, 2);
}

TEST_F(CardDetail, CampsEndByTheClockEarlyOrNotAtAll) {
    tap("training0/empty");
    // Camp 1002 already fills slot 2 of this card, so the list for slot 0 must leave it out.
    EXPECT_EQ(count("camps/1002"), 0) << "Brazil is in another slot";
    tap("camps/1000");
    shot(eCtrl::PopupTraining);
    sendToCamp("camps/1001");
    EXPECT_EQ(star().slot, eOzmFormation::TrainingCamp);
    // Stops 4 seconds short of the end: the button must be missing at first, then appear as the
    // clock runs out, without another refresh.
    skip(local::kHour - 4);
    refreshClub();
    EXPECT_FALSE(shows("btnCompleteCamp"));
    tap("btnCompleteCamp");
    EXPECT_GT(star().camps[0].gain, 0);

    const int gp = balance(Currency::GP);
    tap("training0/picture");
    shot(eCtrl::PopupTrainingDesc);
    confirm("btnReTraining");
    sendToCamp("camps/1000");
    tap("training0/picture");
    EXPECT_EQ(textOf("OzmCtrlPopupTrainingDesc/lblPrice"), "19 GP");
    shot("training-running");
    confirm("btnImmediately");
    // 30 GP for the new training and 19 for ending it at once: a club with 100 GP would keep 51.
    EXPECT_EQ(balance(Currency::GP), gp - 30 - 19);

    tap("training1/empty");
    sendToCamp("camps/1009");
    tap("training1/picture");
    confirm("btnCancelTraining");
    // Cancelling empties the slot and brings the card back from the camp to the reserves.
    EXPECT_EQ(star().camps[1].id, 0);
    EXPECT_EQ(star().slot, eOzmFormation::Reserve);
}

TEST_F(CardDetail, TheSquadScreenShowsAStarterAndSavesHisTactics) {
    open(eOzmPanel::Squad);
    auto& pitch = require<OzmCtrlField>(find("squadField"));
    OzmCtrlCard& striker = *pitch.slot(toInt(eOzmFormation::ST2)).GetCard();
    // This starter is not the card of m_starId, so star() cannot read him; his own id finds the
    // saved tactics below.
    const int id = striker.GetID();
    tap(striker);
    tap("btnDetail");
    shot(eCtrl::PopupDetail);
    tap("training0/empty");
    // A starter cannot be sent to a camp: the empty slot answers with this message.
    EXPECT_TRUE(shows("Only reserve players"));

    tap("btnPrivateTactics");
    dragBy("sliderRange1", {-190, 0});
    dragBy("sliderRange2", {100, 0});
    tap("option/btnRight");
    wait(3);
    shot("private-tactics");
    tap("btnSaveTactics");
    // The whole set is saved as one string of digits, so a change to any of its settings, not just
    // those moved here, fails this check.
    EXPECT_EQ(saved([=](local::Club& club) { return club.card(id).privateTactics; }), "213522345221121321");

    tap("btnLock");
    waitFor("btnUnlock");
    tap("btnCloseDetail");
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupDetail));
}

}  // namespace
}  // namespace ozm
