/*
 * Plays a friendly through the game's own screens and compares the cards on the pitch, the player
 * models on the field and the team data the engine plays by. Each test goes through kickOff first,
 * because the models and the team data are read from a running match. Edits are made by dragging
 * cards and tapping options, and the tests check that the engine's data changes after a save or
 * apply button and not before.
 */
#include <numeric>

#include "harness/ClubJourney.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

using enum eOzmFormation;

/// In a friendly against a computer-run club. The first starter deck plays 4-3-3.
class LiveSquad : public ClubJourney {
protected:
    static constexpr int kFriend = 1;

    void kickOff() {
        server().sql(
            formatText("INSERT INTO friend (ClubID, FriendID, State, Since) VALUES ({0}, {1}, {2}, '')",
                       clubId(), kFriend, toInt(eOzmFriendState::Complete)));
        open(eOzmPanel::Friend);
        wait(3);  // a match cannot start in the first seconds of a run
        OzmWebServer::inst().RequestFriendMatch(kFriend);
        tap("btnStart");
        wait(15);
    }

    OzmCtrlFieldItem& slot(eOzmFormation place) {
        return require<OzmCtrlField>(find("squadField")).slot(toInt(place));
    }
    // Gives whoever stands at the place now. After a drag the same call returns another card, so
    // the tests read the player IDs they need beforehand.
    OzmCtrlCard& card(eOzmFormation place) { return *slot(place).GetCard(); }
    STRUCT_TEAM& team() { return OzmLiveTeam::inst().m_pkTeamData[kUserSide]; }
    // The ID must belong to a player of this match, as the search result is dereferenced straight
    // away.
    OzmLivePlayer& modelOf(int playerID) {
        const auto& models = OzmLiveManager::inst().m_cLiveInfo.allPlayerModel;
        return **std::ranges::find(models, playerID, [](const auto& model) { return model->m_iPlayerID; });
    }
    // A model's m_iIndex is the player's position in krgPlayerList, which is how a card's ID leads
    // to the engine's entry for that player.
    eOzmFormation engineSlotOf(int playerID) {
        return static_cast<eOzmFormation>(team().krgPlayerList.at(modelOf(playerID).m_iIndex).iFormation);
    }
};

TEST_F(LiveSquad, ASubstitutionAndAStyleReachTheMatchOnlyWhenApplied) {
    kickOff();
    tap("btnSquad");
    const int captain = card(ST2).GetID(), substitute = card(Sub5).GetID(), back = card(DF0).GetID();
    const int striker = modelOf(captain).m_iIndex;
    drag(card(Sub5), card(ST2));
    key(Key::Escape);
    EXPECT_EQ(modelOf(captain).m_iIndex, striker);

    tap("btnSquad");
    EXPECT_EQ(textOf("lblChangeCount"), "0");
    drag(card(Sub5), card(ST2));
    tap("tglAttack3");
    tap(card(DF0));
    shot(eCtrl::PopupLiveSquad);
    tap("btnSaveSquad");
    EXPECT_EQ(modelOf(substitute).m_iIndex, striker);
    EXPECT_GE(modelOf(captain).m_iIndexInTeam, starvane::kStarters);
    EXPECT_EQ(team().kTactics.iAttackStyle, toInt(AttackStyle::WingPlay));
    // The captain was the one taken off. His index now belongs to the substitute, so the captaincy
    // must carry the licence of the new player at that index.
    EXPECT_EQ(team().kTactics.kSetPiece.iCaptain, team().krgPlayerList[striker].iLicenseID);
    server().edit(clubId(), [&](local::Club& club) { EXPECT_EQ(club.card(substitute).slot, ST2); });

    // The save has brought a new player list, which must not keep later changes from the engine.
    wait(3);
    tap("btnSquad");
    drag(card(Sub5), card(ST1));
    EXPECT_EQ(card(Sub5).GetID(), captain) << "who was taken off stays off";
    drag(card(Sub3), card(ST1));
    drag(card(Sub4), card(ST3));
    // One substitution was saved earlier and two more are waiting here, 1 + 2 = 3, so this fourth
    // one is refused.
    drag(card(Sub1), card(DF1));
    EXPECT_TRUE(shows("three substitutions"));
    // Moving a starter to another place is not a substitution, so it still goes through after the
    // limit is reached.
    drag(card(DF0), slot(DMF0));
    tap("btnApplySquad");
    EXPECT_EQ(engineSlotOf(back), DMF0);
    wait(10);
}

TEST_F(LiveSquad, PrivateTacticsReachTheMatchWithoutTheUnappliedEdit) {
    kickOff();
    tap("btnSquad");
    const int back = card(DF0).GetID();
    drag(card(DF0), slot(DMF0));
    tap(card(DMF0));
    tap("btnDetail");
    tap("option/btnRight");
    shot("private-tactics-in-match");
    tap("btnApplyTactics");

    const auto& digits = team().kTactics.krgPlayer.at(modelOf(back).m_iIndex).byrgPersonalInstruction;
    EXPECT_EQ(digits[toInt(ePlayerInstruction::DribbleRating)], 3);
    // Applying the tactics must not carry the drag along: the engine keeps the back at DF0, and
    // the move still waits to be applied.
    EXPECT_EQ(engineSlotOf(back), DF0);
    EXPECT_TRUE(canTap("btnApplySquad"));
}

TEST_F(LiveSquad, SkillsCampsAndSocketsReachTheEngine) {
    // A grade-D defender, whose passing the camp raises short of the engine's ceiling.
    constexpr int kStarter = 4;
    const auto abilityInNextMatch = [&] {
        kickOff();
        const auto& abilities = team().krgPlayerList[kStarter].aiAbility;
        return std::accumulate(abilities.begin(), abilities.end(), 0);
    };
    const int before = abilityInNextMatch();

    // The next kickOff inserts the same friend row again, so the first one has to go.
    server().sql("DELETE FROM friend");
    logInAgain();
    dismissPopups();
    editClub([](local::Club& club) {
        local::Card starter = club.squad()[kStarter];
        starter.skills[0].socket = 1;
        // The camp has a penalty of 1 beside its gain of 10. The sum over all abilities takes in
        // both and must still rise.
        starter.camps[0] = {.id = 1000, .gain = 10, .penalty = 1, .socket = 1};
        club.save(starter);
    });
    EXPECT_GT(abilityInNextMatch(), before);
}

}  // namespace
}  // namespace ozm
