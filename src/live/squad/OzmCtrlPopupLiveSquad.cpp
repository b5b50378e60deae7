/*
 * Lets the user change the squad while a match runs. Two states are kept: the one the match is
 * played with and the one being edited, whose slots live in the card manager until Apply. Each
 * opening copies the first into the second, and clicks on the pitch then change the second. Apply
 * exchanges the models of substituted players, makes the edited state the current one and rewrites
 * the engine's records from it. Closing puts the last applied slots back into the card manager.
 */
#include "live/squad/OzmCtrlPopupLiveSquad.hpp"

#include <algorithm>

#include "live/OzmLiveManager.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardDetailView.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kPersonalTacticsApplied = 81;
constexpr int kSquadApplied = 82;

OzmCardManager& cards() {
    return OzmCardManager::inst();
}

cLiveInfoSaved& liveInfo() {
    return OzmLiveManager::inst().m_cLiveInfo;
}

int idOf(const CPlayer& card) {
    return card.integer(eOzmMSGPlayer::ID);
}

/// A card's place among the user's cards of the match, and so among the models. 0 when he has none.
int listPositionOf(int playerID) {
    const std::vector<CPlayer>& list = liveInfo().listMyPlayer;
    const auto card = std::ranges::find(list, playerID, idOf);
    return card == list.end() ? 0 : static_cast<int>(card - list.begin());
}

/// From now on the model of each draws the engine's player of the other.
void exchangeModels(int incomingID, int outgoingID) {
    const int in = listPositionOf(incomingID);
    const int out = listPositionOf(outgoingID);
    OzmLivePlayer& incoming = *liveInfo().allPlayerModel.at(in);
    OzmLivePlayer& outgoing = *liveInfo().allPlayerModel.at(out);
    std::swap(incoming.m_iIndex, outgoing.m_iIndex);
    std::swap(incoming.m_iIndexInTeam, outgoing.m_iIndexInTeam);
    outgoing.hideCloseUp();
    liveInfo().SwapPlayer(in, out);
}

/// Rewrites the engine's record of one of the user's cards.
void instruct(STRUCT_TEAM& team, const sTempTactics& state, const CPlayer& card, int engineIndex) {
    // The slots are kept by index of the club's list, while engineIndex counts in the engine's
    // player list, so the player's id has to link the two.
    const int index = OzmClubManager::inst().GetPlayerIndexbyPlayerID(idOf(card));
    // A card the club does not have, or one outside the squad, leaves the engine's record as it
    // was. The checked at() here also covers the unchecked accesses below.
    if (index < 0 || !isInSquad(state.m_listFMT.at(index))) return;

    OZM_PLAYER& player = team.krgPlayerList.at(engineIndex);
    player.iFormation = toInt(state.m_listFMT[index]);
    OzmLiveTeam::instruct(team.kTactics, engineIndex, card, state.m_listFMT[index]);
    // The engine knows a substitute by the licence of the player he replaced.
    for (int role = 0; role < std::ssize(state.m_RoleID); ++role) {
        if (state.m_RoleID[role] != idOf(card)) continue;
        OzmLiveTeam::holderOf(team.kTactics.kSetPiece, static_cast<eOzmRolePos>(role)) = player.iLicenseID;
    }
}

/// Has the engine play on with that state.
void ChangePersonalTactics(const sTempTactics& state) {
    OzmLiveManager& match = OzmLiveManager::inst();
    OzmLiveTeam& teams = OzmLiveTeam::inst();
    STRUCT_TEAM& team = teams.m_pkTeamData[kUserSide];
    team.kTactics.iAttackStyle = state.m_iStrategyAttack;
    team.kTactics.iDefenseStyle = state.m_iStrategyDefense;
    // The licences are cleared first because instruct writes a role just when it meets its holder.
    // A role whose holder is not among the cards stays 0.
    for (int role = 0; role < std::ssize(state.m_RoleID); ++role)
        OzmLiveTeam::holderOf(team.kTactics.kSetPiece, static_cast<eOzmRolePos>(role)) = 0;
    // The two lists run in parallel: entry i of allPlayerIndex is the engine's index for card i.
    for (std::size_t i = 0; i < liveInfo().listMyPlayer.size(); ++i)
        instruct(team, state, liveInfo().listMyPlayer[i], liveInfo().allPlayerIndex[i]);

    // MakeStat recalculates both sides together, so the tactics of both are handed on below,
    // though the code above changed the user's alone.
    teams.MakeStat(match.sides(), teams.m_OpponentTeam.eMatchType, teams.m_OpponentTeam.iLevel);
    for (const int side : {kUserSide, kOpponentSide})
        match.SetTataicsData(side, teams.m_pkTeamData[side].kTactics);
}

}  // namespace

OzmCtrlPopupLiveSquad::OzmCtrlPopupLiveSquad() {
    using Self = OzmCtrlPopupLiveSquad;
    on("SetPopup", &Self::SetPopup);
    on("OnMatchEnd", &Self::OnMatchEnd);
    on("OnClickStrategyAttack", &Self::OnClickStrategyAttack);
    on("OnClickStrategyDefense", &Self::OnClickStrategyDefense);
    on("OnClickCard", &Self::OnClickCard);
    on("OnSwapCard", &Self::OnSwapCard);
    on("OnMoveField", &Self::OnMoveField);
    on("OnClickField", &Self::OnClickField);
    on("OnClickDetailView", &Self::OnClickDetailView);
    on("OnUpdatePersonalTactics", &Self::OnUpdatePersonalTactics);
    on("OnClickApply", &Self::OnClickApply);
    on("OnClickSave", &Self::OnClickSave);
}

void OzmCtrlPopupLiveSquad::SetPopup() {
    open();
    // The kick-off state is taken at the first opening of a match, and OnMatchEnd makes the next
    // opening take it anew. Later openings keep the applied state, and with it the substitutions
    // already used.
    if (!std::exchange(m_bCopyTempSquad, true)) takeKickOffState();
    m_kDestTactics = m_kSrcTactics;
    OnClickStrategyAttack(m_kDestTactics.m_iStrategyAttack);
    OnClickStrategyDefense(m_kDestTactics.m_iStrategyDefense);
    fillField();
    showChangeCount();
}

void OzmCtrlPopupLiveSquad::takeKickOffState() {
    const OZM_TACTICS& tactics = OzmLiveTeam::inst().m_pkTeamData[kUserSide].kTactics;
    // The squad screen may have left the slots of a preset that was never saved.
    cards().MakeFMTList();
    // The fields not named here keep their defaults, so a match begins with 3 substitutions left
    // and nobody taken off.
    m_kSrcTactics = {.m_iStrategyAttack = tactics.iAttackStyle,
                     .m_iStrategyDefense = tactics.iDefenseStyle,
                     .m_listFMT = cards().m_listFMT,
                     .m_RoleID = liveInfo().m_MyRoleID};
}

void OzmCtrlPopupLiveSquad::update() {
    OzmCtrlModal::update();
    m_btnApplys->setActive(!OzmCtrlManager::isShown(eCtrl::PopupDetail));
}

void OzmCtrlPopupLiveSquad::onDisable() {
    // Without a state taken for this match there is nothing valid to restore, and the copy would
    // overwrite the card manager's slots. After Apply it writes back the slots just applied.
    if (m_bCopyTempSquad) cards().m_listFMT = m_kSrcTactics.m_listFMT;
    cards().m_bChangedLineup = false;
    cards().clearSelection();
    if (OzmCtrl* detail = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupDetail)) detail->receive("OnClickExit");
}

void OzmCtrlPopupLiveSquad::fillField() {
    OzmCtrlField& field = *m_squad->m_ctrlField;
    field.DeleteAllItem();
    m_squad->FocusClear();
    for (int index = 0; index < std::ssize(cards().m_listFMT); ++index) {
        if (!isInSquad(cards().m_listFMT[index])) continue;
        OzmCtrlCard& card = field.addCard(toInt(cards().m_listFMT[index]));
        card.SetPlayerData(eDisplayCardType::Slot, index, object(), &field);
        // Players taken off stay marked whenever the field is rebuilt, which keeps swap from
        // bringing them back. A player brought on in an earlier, applied edit is not marked, so he
        // can be replaced in turn.
        card.SetChanged(std::ranges::count(m_kDestTactics.m_listChagnedID, card.GetID()) > 0, true);
    }
    UpdateRollPosition();
}

void OzmCtrlPopupLiveSquad::UpdateRollPosition() {
    for (OzmCtrlCard* card : m_squad->m_ctrlField->cards()) card->SetRollPosition(GetRollPos(card->GetID()));
}

// A player who holds several roles gets the first of them in the order of eOzmRolePos.
eOzmRolePos OzmCtrlPopupLiveSquad::GetRollPos(int playerID) const {
    const auto& holders = m_kDestTactics.m_RoleID;
    const auto role = std::ranges::find(holders, playerID);
    return role == holders.end() ? eOzmRolePos::None : static_cast<eOzmRolePos>(role - holders.begin());
}

void OzmCtrlPopupLiveSquad::showChangeCount() {
    // The label counts the substitutions used, not those left: with m_iChangeCount at 2 it shows 3
    // - 2 = 1.
    m_lblChangeCount->setText(std::to_string(sTempTactics::kSubstitutions - m_kDestTactics.m_iChangeCount));
}

void OzmCtrlPopupLiveSquad::OnClickStrategyAttack(int choice) {
    m_kDestTactics.m_iStrategyAttack = choice;
    m_squad->showInstruction(eTeamInstruction::Attack, choice);
}

void OzmCtrlPopupLiveSquad::OnClickStrategyDefense(int choice) {
    m_kDestTactics.m_iStrategyDefense = choice;
    m_squad->showInstruction(eTeamInstruction::Defense, choice);
}

void OzmCtrlPopupLiveSquad::OnClickCard() {
    OzmCtrlCard* card = OzmCtrlCard::selectedIn(*m_squad->m_ctrlField->m_checkbox);
    if (!card || card == cards().m_srcPlayer) return;
    OzmCardManager::SetPlayer(cards().m_srcPlayer, card);
    OzmCardManager::ClearPlayer(cards().m_destPlayer);
    // A goalkeeper has no private tactics to look at.
    if (card->GetPosition() == eOzmPosition::GK) card->object().find("btnDetail")->setActive(false);
    m_squad->FocusEnable();
}

void OzmCtrlPopupLiveSquad::OnClickField() {
    cards().clearSelection();
    m_squad->FocusClear();
}

void OzmCtrlPopupLiveSquad::OnMoveField() {
    m_squad->moveSourceToSelectedSlot();
    OnClickField();
}

void OzmCtrlPopupLiveSquad::OnSwapCard() {
    OzmCtrlCard* source = cards().m_srcPlayer;
    OzmCtrlCard* target = OzmCtrlCard::selectedIn(*m_squad->m_ctrlField->m_checkbox);
    if (source && target && source != target) {
        // IsSwapEnable takes no cards, so the target has to be in the card manager before it is
        // asked.
        OzmCardManager::SetPlayer(cards().m_destPlayer, target);
        if (m_squad->IsSwapEnable()) swap(*source, *target);
    }
    m_squad->m_ctrlField->m_checkbox->ClearSelected();
    OnClickField();
}

// Two starters just trade places, which costs nothing. A starter and a substitute make a
// substitution, and two substitutes are left as they are.
void OzmCtrlPopupLiveSquad::swap(OzmCtrlCard& source, OzmCtrlCard& target) {
    const bool sourcePlays = isStarter(source.GetFormation());
    const bool targetPlays = isStarter(target.GetFormation());
    if (!sourcePlays || !targetPlays) {
        // This comes before the other checks, so with no substitutions left even a swap of two
        // substitutes gets the message.
        if (m_kDestTactics.m_iChangeCount == 0) return toast("impossible");
        // A card already changed in this edit is refused, so a player belongs to at most one pair
        // of m_mSwapIndex and the order in which Apply goes through the pairs does not matter.
        if (sourcePlays == targetPlays || source.GetChanged() || target.GetChanged()) return;
        sourcePlays ? substitute(target, source) : substitute(source, target);
    }
    source.SwapParent(target);
}

// Books the change in the edited state, while swap moves the cards. If 7 comes on for 12 as the
// first change, the count drops from 3 to 2, the map gains 7 -> 12, 12 joins the players taken
// off, and the roles of 12 pass to 7.
void OzmCtrlPopupLiveSquad::substitute(OzmCtrlCard& incoming, OzmCtrlCard& outgoing) {
    --m_kDestTactics.m_iChangeCount;
    m_kDestTactics.m_mSwapIndex[incoming.GetID()] = outgoing.GetID();
    m_kDestTactics.m_listChagnedID.push_back(outgoing.GetID());
    // The exchange works both ways: a role held by the incoming player goes to the outgoing one.
    for (int& holder : m_kDestTactics.m_RoleID) {
        if (holder == incoming.GetID() || holder == outgoing.GetID())
            holder = holder == incoming.GetID() ? outgoing.GetID() : incoming.GetID();
    }
    incoming.SetChanged(true, false);
    outgoing.SetChanged(true, true);
    UpdateRollPosition();
    showChangeCount();
}

void OzmCtrlPopupLiveSquad::OnClickDetailView() {
    OzmCtrlCard* card = cards().m_srcPlayer;
    if (!card) return;
    // The update that comes back carries just the code, so the player it belongs to is remembered
    // here.
    m_detailPlayerID = card->GetID();
    // The detail view gets the match's own copy of the card, the one OnUpdatePersonalTactics
    // writes to.
    card->temp = liveInfo().listMyPlayer.at(listPositionOf(m_detailPlayerID));
    dynamic_cast<CardDetailView&>(*OzmCtrlManager::GetCtrl(eCtrl::PopupDetail))
        .SetDetailData(*card, eDetailPopupType::LiveSquad);
}

void OzmCtrlPopupLiveSquad::OnUpdatePersonalTactics(const std::string& code) {
    liveInfo().listMyPlayer.at(listPositionOf(m_detailPlayerID)).set(eOzmMSGPlayer::PrivateTactics, code);
    // Private tactics take effect at once, but with the applied state, so substitutions and moves
    // still being edited do not reach the engine with them.
    ChangePersonalTactics(m_kSrcTactics);
    toast(kPersonalTacticsApplied);
}

void OzmCtrlPopupLiveSquad::OnClickApply() {
    // Emptying the map before the state is copied below keeps the next Apply from exchanging the
    // same models a second time.
    for (const auto& [incoming, outgoing] : std::exchange(m_kDestTactics.m_mSwapIndex, {}))
        exchangeModels(incoming, outgoing);
    // The slots were edited in the card manager. They must be in the state before it becomes the
    // current one, as onDisable restores from there.
    m_kDestTactics.m_listFMT = cards().m_listFMT;
    m_kSrcTactics = m_kDestTactics;
    ChangePersonalTactics(m_kSrcTactics);
    toast(kSquadApplied);
    OnClickExit();
}

void OzmCtrlPopupLiveSquad::OnClickSave() {
    std::vector<int> ids;
    std::vector<int> slots;
    // Ids and slots are collected, in matching order, before OnClickApply closes the popup.
    for (const OzmCtrlCard* card : m_squad->m_ctrlField->cards()) {
        ids.push_back(card->GetID());
        slots.push_back(toInt(card->GetFormation()));
    }
    OnClickApply();
    cards().m_bChangedJustProperty = true;
    // The spans below have a fixed length and need exactly this many entries. With another number
    // the match keeps the applied changes and just the saving is left out.
    if (ids.size() != OzmGlobal::iSquadPlayer) return toast("squadNotSent");

    toast("save");
    using Squad = std::span<const int, OzmGlobal::iSquadPlayer>;
    OzmWebServer::inst().RequestSaveSquad(Squad(ids), Squad(slots), m_kSrcTactics.m_iStrategyAttack,
                                          m_kSrcTactics.m_iStrategyDefense, m_kSrcTactics.m_RoleID);
}

}  // namespace ozm
