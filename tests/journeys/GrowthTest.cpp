/*
 * Plays the ways of developing a player card, and the scenes that reveal new cards and equipment,
 * against a running server. Cards are put into the club on the server's side with just the grade,
 * level or enhancement a test needs; the taps then choose a target, a mode and the materials. A
 * test compares the preview on the screen with the values the client's club manager holds
 * afterwards. Locking a card on the server alone provokes a refusal in the middle of a journey.
 */
#include <numeric>

#include "development/growth/OzmCtrlPopupHeroUpgrade.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "development/reveal/OzmCtrlPopupCardGet.hpp"
#include "development/reveal/OzmCtrlPopupEquipGet.hpp"
#include "harness/ClubJourney.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "localserver/core/Call.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

using local::Card;
using OzmGlobal::makeLicense;
using testing::HasSubstr;
using Column = eOzmMSGPlayer;

constexpr int kExpCard = 998;
constexpr int kJoker = 999;
constexpr int kEquipmentPack = 2000;

class Growing : public ClubJourney {
protected:
    void prepareClub() override { server().give(clubId(), local::kItemSP, 2'000'000); }

    // Builds the card from the license, lets the caller alter it and only then adds it, because
    // the id returned is the one the club assigns on adding.
    int giveCard(
        int license, const std::function<void(Card&)>& change = [](Card&) {}) {
        int id = 0;
        editClub([&](local::Club& club) {
            Card card = local::newCard(club.world().tables, club.world().dice, license);
            change(card);
            id = club.add(card).id;
        });
        return id;
    }
    /// Behind the game's back, so that the server refuses the card.
    void setLocked(int id, bool locked) {
        server().sql(formatText("UPDATE card SET Locking = {0} WHERE ID = {1}", locked ? 1 : 0, id));
    }

    static std::string row(int id) { return formatText("playerList/{0}", id); }
    // Scrolls first, since a row outside the visible part of the list could not be tapped.
    void pick(int id) {
        scrollTo(row(id));
        tap(row(id));
    }
    // The target has to be chosen before the mode, because the mode buttons act on the chosen
    // player. Cards picked afterwards are materials.
    void enter(const std::string& modeButton, int target) {
        tap("btnPlayers");
        pick(target);
        tap(modeButton);
    }
    void applyAndConfirm() {
        tap("btnApply");
        tap("btnYes");
    }

    static OzmClubManager& club() { return OzmClubManager::inst(); }
    // Reads the client's copy of the card and not the server's row, so it also shows that the
    // reply has been taken over.
    static int valueOf(int id, Column column) { return club().GetPlayerbyPlayerID(id).integer(column); }
};

TEST_F(Growing, AGradeUpEndsAsPreviewedAfterARefusal) {
    const int target = giveCard(makeLicense(2, 31), [](Card& card) { card.gradeExp = 1400; });
    const int precious = giveCard(makeLicense(5, 12), [](Card& card) { card.level = 40; });
    const int joker = giveCard(makeLicense(3, kJoker));
    const int spare = giveCard(makeLicense(3, 77));
    const int locked = giveCard(makeLicense(6, 78), [](Card& card) { card.locked = true; });
    const int money = club().GetSP();
    enter("btnAddup", target);
    EXPECT_FALSE(canTap("btnApply"));
    EXPECT_FALSE(shows(row(locked)));

    pick(precious);
    EXPECT_TRUE(shows("high grade"));
    tap("btnOK");
    pick(spare);
    // Tapping a chosen material takes it out again.
    tap(formatText("materials/{0}", spare));
    EXPECT_EQ(textOf("lblCurExp"), "EXP 1489");
    pick(joker);
    // Locked on the server after the game has accepted it as material, so the refusal can only
    // come with the server's reply.
    setLocked(joker, true);
    applyAndConfirm();
    EXPECT_TRUE(shows("can't be used"));

    setLocked(joker, false);
    pick(spare);
    wait(3);
    // The preview and the result must agree: the rest of 48 returns as GradeExp, the step up as
    // grade 3, and the price of 20,600 as the difference in SP.
    EXPECT_EQ(textOf("lblCurExp") + textOf("lblNeedExp"), "EXP 48/ B-3000");
    EXPECT_EQ(textOf("btnApply/lblPrice"), "20,600");
    shot("panel-Player-addup");
    applyAndConfirm();
    wait(1.1);
    shot("panel-Player-absorbed");
    EXPECT_EQ(valueOf(target, Column::Grade), 3);
    EXPECT_EQ(valueOf(target, Column::GradeExp), 48);
    EXPECT_EQ(club().GetSP(), money - 20'600);
    EXPECT_EQ(textOf("materials"), "");
    EXPECT_FALSE(canTap("btnApply"));

    // The first Escape leaves the mode and stays on the player screen; the second goes to Home.
    key(Key::Escape);
    EXPECT_TRUE(isOn(eOzmPanel::Player));
    shot(eOzmPanel::Player);
    key(Key::Escape);
    wait(0.1);
    EXPECT_TRUE(isOn(eOzmPanel::Home));
}

TEST_F(Growing, ATransferStopsTakingCardsAtTheTopLevel) {
    const int target = giveCard(makeLicense(1, 31), [](Card& card) {
        card.level = 9;
        card.levelExp = 6500;
    });
    const int small = giveCard(makeLicense(1, kExpCard));
    const int large = giveCard(makeLicense(6, kExpCard));
    const int extra = giveCard(makeLicense(2, kJoker));
    enter("btnTransferExp", target);
    pick(small);
    shot("panel-Player-transfer");
    pick(large);
    // The target starts at level 9 and the preview promises one more, which is the top. Once level
    // 10 is reached, a further card is turned down and does not appear among the materials.
    EXPECT_EQ(textOf("lblAddedLevel") + textOf("lblNeedExp"), "▲1/ MAX");
    tap("btnApply");
    wait(2);
    EXPECT_EQ(valueOf(target, Column::Level), 10);

    pick(extra);
    EXPECT_TRUE(shows("already at its maximum"));
    EXPECT_EQ(textOf("materials"), "");
    tap("btnLeave");
    EXPECT_FALSE(canTap("btnTransferExp"));
}

TEST_F(Growing, ADevelopedStarterReachesTheEngineStronger) {
    constexpr int kStarter = 5;
    // Copied before the transfer, so the undeveloped squad is still there to compare with.
    const std::vector<CPlayer> before = club().GetSquadPlayerList();
    const int expCard = giveCard(makeLicense(6, kExpCard));
    enter("btnTransferExp", before[kStarter].integer(Column::ID));
    pick(expCard);
    tap("btnApply");

    const std::vector<CPlayer> after = club().GetSquadPlayerList();
    OzmLiveTeam& teams = OzmLiveTeam::inst();
    // The club plays against itself, developed on the user's side and undeveloped on the other. A
    // difference in the starter's summed abilities can then come only from the transfer.
    teams.MakeTeam({{{club().m_cMyClubInfo, after}, {club().m_cMyClubInfo, before}}}, eOzmMatchType::Friendly,
                   1);
    const auto abilityOn = [&](int side) {
        const auto& abilities = teams.m_pkTeamData[side].krgPlayerList[kStarter].aiAbility;
        return std::accumulate(abilities.begin(), abilities.end(), 0);
    };
    EXPECT_GT(abilityOn(kUserSide), abilityOn(kOpponentSide));
}

TEST_F(Growing, TwoFullyEnhancedCardsCombineIntoAHero) {
    // Starts at enhancement 1; the twin and the joker add one each, which makes the 3 that
    // combining needs here. The partner, already at 3, is not offered as a material before that.
    const int target = giveCard(makeLicense(3, 31), [](Card& card) { card.enhance = 1, card.level = 30; });
    const int twin = giveCard(makeLicense(3, 31));
    const int joker = giveCard(makeLicense(3, kJoker));
    const int partner = giveCard(makeLicense(3, 90), [](Card& card) { card.enhance = 3, card.level = 30; });
    enter("btnEnhance", target);
    shot("panel-Player-enhance-empty");
    EXPECT_FALSE(shows(row(partner)));
    for (const int material : {twin, joker}) {
        pick(material);
        shot("panel-Player-enhance");
        applyAndConfirm();
        waitFor("Player enhanced!");
        tap("lblSkip");
    }
    EXPECT_EQ(valueOf(target, Column::Enhance), 3);
    EXPECT_FALSE(shows("btnApply"));
    EXPECT_FALSE(canTap("btnEnhance"));

    tap("btnCombine");
    pick(partner);
    EXPECT_THAT(textOf("lblResult"), HasSubstr("hero of grade B"));
    shot("panel-Player-combine");
    applyAndConfirm();
    tap("lblSkip");
    // Stops the test here if there is no target, because the next line dereferences it. The hero
    // is a new card: both ids that went into it are gone.
    ASSERT_TRUE(OzmPanelPlayer::GetTargetCard());
    EXPECT_EQ(OzmPanelPlayer::GetTargetCard()->as<eOzmCardType>(Column::CardType), eOzmCardType::Hero);
    EXPECT_FALSE(club().findPlayer(target) || club().findPlayer(partner));
    EXPECT_FALSE(canTap("btnAddup") || canTap("btnCombine"));
}

TEST_F(Growing, AHeroIsUpgradedAsPreviewedAfterARefusal) {
    const int hero = giveCard(makeLicense(4, 31), [](Card& card) {
        card.type = eOzmCardType::Hero;
        card.enhance = 24;
        card.level = 104;
    });
    tap("btnPlayers");
    tap("playerList/" + std::to_string(hero));
    tap("btnUpgrade");
    shot(eCtrl::PopupHeroUpgrade);
    EXPECT_THAT(textOf("guide/4"), HasSubstr("A | 40 | 120 | S | 4 | 104"));
    EXPECT_THAT(textOf("guide/10"), HasSubstr("S | 45 ~ 49 | 145 | SS | 5 | 125"));
    EXPECT_THAT(textOf("OzmCtrlPopupHeroUpgrade"), HasSubstr("Lv.100"));

    // The refused attempt must leave the popup open and usable, since the second attempt is
    // confirmed in it without choosing the hero again.
    setLocked(hero, true);
    applyAndConfirm();
    setLocked(hero, false);
    wait(1);
    applyAndConfirm();
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupHeroUpgrade));
    EXPECT_EQ(valueOf(hero, Column::Grade), 5);
    EXPECT_EQ(valueOf(hero, Column::Enhance), 0);
    EXPECT_EQ(valueOf(hero, Column::Level), 100);
}

TEST_F(Growing, APackIsRevealedCardByCardAndCannotBeCutShort) {
    CPlayerList pack;
    for (const int grade : {1, 4, 6})
        pack.push_back(*club().findPlayer(giveCard(makeLicense(grade, 40 + grade))));
    OzmCtrlManager::GetCtrl<OzmCtrlPopupCardGet>().SetPopup(pack);
    shot("reveal-opening");
    // Neither the tap nor Escape may skip the opening; the loop still expects every card of the
    // pack in order.
    tap(Vec2(640, 360));
    key(Key::Escape);

    // The three cards are already in the club, so the counter starts two below the total: with 20
    // players it reads 18, 19 and 20.
    for (int shown = club().m_cMyPlayerList.size() - 2; const CPlayer& card : pack) {
        waitFor("lblSkip");
        EXPECT_THAT(textOf("OzmCtrlPopupCardGet/lblCount"), HasSubstr(formatText("{0} /", shown++)));
        EXPECT_TRUE(shows("prize/" + card.text(Column::ID)));
        // Compares addresses, which works because the loop takes the cards by reference. The last
        // card gives the popup's own picture, the others one per grade.
        shot(&card == &pack.back() ? "ctrl-PopupCardGet" : "reveal-grade" + card.text(Column::Grade));
        tap("lblSkip");
        EXPECT_FALSE(shows("sprCardBack1"));
    }
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupCardGet));
}

TEST_F(Growing, EquipmentIsRevealedWithItsAbility) {
    give(kEquipmentPack, 2);
    CCabinetList pack({CCabinet(), CCabinet()});
    pack[0].SetCabinetData(2, toInt(eOzmWearType::Shoes), 0, 2);
    pack[1].SetCabinetData(3, toInt(eOzmWearType::Upper), toInt(eOzmPosition::ST), 5);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupEquipGet>().SetPopup(pack);
    waitFor("lblSkip");
    EXPECT_EQ(textOf("equipment/lblTitle"), "[Magic C]\nBoots");
    shot("reveal-boots");
    tap("lblSkip");
    // Pauses partway through the second item's entrance for a picture, before its ability can be
    // read.
    wait(1.9);
    shot("reveal-climb");
    waitFor("lblSkip");
    EXPECT_EQ(textOf("lblAbility"), "Attack +14.0");
    shot(eCtrl::PopupEquipGet);
    tap("lblSkip");
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupEquipGet));
}

}  // namespace
}  // namespace ozm
