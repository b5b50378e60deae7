/*
 * Shows one card for each knock-out cup and lets the club enter while registration is open. The
 * list from the server is matched to the cards by position, and each row's phase, entry flag,
 * round and rank decide the card's texts and buttons. While the cards are drawn, the panel notes
 * which cup the club plays in and how far it has come, and hands both to the reward popup.
 * Entering runs from OnClickJoin through a confirmation box to OnPopupOK, and a successful entry
 * asks for the list again.
 */
#include "competitions/cups/OzmPanelMatchTournament.hpp"

#include "competitions/cups/TournamentPopups.hpp"
#include "foundation/rules/CupRules.hpp"
#include "platform/base/Enum.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGTournamentInfo;
using Phase = CupRules::TournamentPhase;

constexpr int kJoinHandle = 1;
// Round counts the clubs that are left, so the final is round 2.
constexpr int kFinal = 2;

Phase phaseOf(const CTournamentInfo& info) {
    return static_cast<Phase>(info.integer(Column::Open));
}

bool hasEntered(const CTournamentInfo& info) {
    return info.integer(Column::Join) == 1;
}

// An entry counts only once play has begun; during registration an entered club has no opponent or
// rank to show.
bool isInTheDraw(const CTournamentInfo& info) {
    return hasEntered(info) && (phaseOf(info) == Phase::Playing || phaseOf(info) == Phase::Finished);
}

// The bracket holds just the last clubs, so earlier rounds have none. If kBracketClubs is 16,
// round 32 gives false and round 8 true; round 0 is kept out by the lower bound.
bool hasBracket(const CTournamentInfo& info) {
    const int round = info.integer(Column::Round);
    return phaseOf(info) == Phase::Finished ||
           (phaseOf(info) != Phase::Closed && round >= 1 && round <= CupRules::kBracketClubs);
}

std::string stateText(const CTournamentInfo& info) {
    const int round = info.integer(Column::Round);
    switch (phaseOf(info)) {
        case Phase::Registration: return localText("tour", hasEntered(info) ? "register2" : "register0");
        // The round number is passed to both texts: 8 selects round0, 2 selects round1.
        case Phase::Playing: return localText("tour", round > kFinal ? "round0" : "round1", round);
        case Phase::Finished: return localText("tour", "finish");
        default: return localText("tour", "time2");
    }
}

/// Two lines: how the club stands, and whom it met last.
std::pair<std::string, std::string> standingTexts(const CTournamentInfo& info) {
    if (!isInTheDraw(info)) return {};
    const std::string& name = info.text(Column::MatchClubName);
    // Club names are free text, so markup characters in them are escaped before they enter the
    // label.
    const std::string opponent = name.empty() ? "" : localText("tour", "matchclub", escapeMarkup(name));
    const int rank = info.integer(Column::Rank);
    if (phaseOf(info) == Phase::Finished) return {localText("tour", "finishrank", rank), opponent};
    // While play goes on, a rank other than 0 means that the club is out. With rank 0 it is still
    // in, and the opponent moves up to the first line.
    if (rank != 0) return {localText("tour", "eliminatedrank", rank), opponent};
    return {opponent, ""};
}

}  // namespace

OzmPanelMatchTournament::OzmPanelMatchTournament() {
    using Self = OzmPanelMatchTournament;
    on("OnClickJoin", &Self::OnClickJoin);
    on("OnClickVS", &Self::OnClickVS);
    on("OnClickReward", &Self::OnClickReward);
    on("OnPopupOK", &Self::OnPopupOK);
    // The position of a fee is the cup's type and also the index of its card; at() throws if there
    // are more fees than cards.
    for (int type = 0; const int fee : OzmGlobal::m_tournamentSP)
        Part(*m_cards.at(type++), "lblPrice").as<Label>().setText(OzmGlobal::MakeNumFormat(fee));
}

void OzmPanelMatchTournament::OnUpdatePanel() {
    // Clears the flag as it reads it, so repeated updates send one request for each time that it
    // is set.
    if (std::exchange(m_bInit, false)) OzmWebServer::inst().RequestTournamentInfo();
}

void OzmPanelMatchTournament::OnSetInfo(const CTournamentInfoList& list) {
    // Cleared first because showTournament only ever sets these two; otherwise an earlier cup
    // would stay after the club is no longer in one.
    m_myJoin.reset();
    m_myRank = 0;
    // Stops at the shorter of the two, so a short list leaves the remaining cards untouched and a
    // long one cannot run past them.
    for (int type = 0; type < std::min<int>(list.size(), m_cards.size()); ++type)
        showTournament(static_cast<eOzmTournamentType>(type), list[type]);
}

void OzmPanelMatchTournament::showTournament(eOzmTournamentType type, const CTournamentInfo& info) {
    SceneObject& card = *m_cards[toInt(type)];
    const bool takesEntries = phaseOf(info) == Phase::Registration;
    const auto [standing, opponent] = standingTexts(info);
    Part(card, "lblState").as<Label>().setText(stateText(info));
    Part(card, "lblAwayInfo").as<Label>().setText(standing);
    Part(card, "lblAwayName").as<Label>().setText(opponent);
    card.find("lblSchedule")->setActive(!isInTheDraw(info));
    Button& apply = Part(card, "btnApply").as<Button>();
    apply.setText(localText("tour", takesEntries ? "join0" : "join1"));
    // A club that has entered keeps the registration caption, but cannot press the button again.
    apply.setEnabled(takesEntries && !hasEntered(info));
    Part(card, "btnVS").as<Button>().setEnabled(hasBracket(info));

    if (!isInTheDraw(info)) return;
    m_myJoin = type;
    // A final rank takes precedence over the round: rank 5 gives 5, while rank 0 in round 8 gives
    // 8.
    m_myRank = info.integer(info.integer(Column::Rank) != 0 ? Column::Rank : Column::Round);
}

void OzmPanelMatchTournament::OnClickJoin(eOzmTournamentType type) {
    // Kept for OnPopupOK, which is not told which cup the question was about.
    selectedIndex = type;
    if (OzmClubManager::inst().GetSP() < OzmGlobal::m_tournamentSP.at(toInt(type))) {
        return OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughSP, nullptr, ePopupType::Confirm,
                                           localText("popupMsg", "notEnoughSP"));
    }
    // The server plays the rounds itself: the box asks to enter, and names the fee and the match points it
    // takes.
    const int clubs = type == eOzmTournamentType::Tournament512 ? 512 : 1024;
    OzmCtrlManager::ActivePopup(
        kJoinHandle, &object(), ePopupType::Func,
        localText("tour", "entry", OzmGlobal::MakeNumFormat(OzmGlobal::m_tournamentSP.at(toInt(type))),
                  toInt(eOzmMatchPointDecrement::Tournament)),
        localText("tour", formatText("name{0}", toInt(type))), formatText("club/cup{0}", clubs));
}

void OzmPanelMatchTournament::OnPopupOK() {
    OzmWebServer::inst().RequestTournamentJoin(selectedIndex);
}

// The new list is what disables the entry button and changes the card's state text.
void OzmPanelMatchTournament::OnSuccessJoin() {
    toast("complete");
    OzmWebServer::inst().RequestTournamentInfo();
}

void OzmPanelMatchTournament::OnClickVS(eOzmTournamentType type) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupTourVS>().SetPopup(type);
}

void OzmPanelMatchTournament::OnClickReward() {
    // The cup is empty when the club is in no draw, and the rank is then 0.
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRewardTour>().SetPopup(m_myJoin, m_myRank);
}

}  // namespace ozm
