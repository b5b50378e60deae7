/*
 * Fills the pre-match screen for both sides and starts the match from a countdown or the button.
 * OnUpdateCard redraws the line-ups, conditions, ability comparison and kits, and its first run
 * also starts the countdown. Countdown and button both end in OnClickStart, which enables the live
 * match and lets StartLive switch screens a moment later. The kit choice lives in curUniform, and
 * the sets that follow from it are written to OzmLiveManager.
 */
#include "live/screens/OzmPanelLivePrevious.hpp"

#include "live/AutoPlay.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/screens/OzmCtrlStatisticSlider.hpp"
#include "live/screens/SideLooks.hpp"
#include "live/sides/Abilities.hpp"
#include "live/sides/Formations.hpp"
#include "server/OzmClubManager.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "ui/Controls.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"
#include "widgets/looks/OzmCtrlUniform.hpp"
#include "widgets/looks/OzmUniformManager.hpp"

namespace ozm {
namespace {

// The name under which the routine is started, so that OnClickAutoStop can end it without touching
// StartLive.
constexpr std::string_view kCountdown = "AutoStart";
constexpr int kCountdownSeconds = 8;
constexpr int kAutoPlayCountdownSeconds = 3;
constexpr float kSecondsToLiveScreen = 0.1f;

/// The sums of the eleven rows from `first` on. Rows that are not there count for nothing.
Abilities sumOfEleven(const auto& rows, int first) {
    Abilities sums{};
    // The bound is the smaller of the two ends: with `first` 0 and eight rows, the loop stops at 8
    // instead of 11.
    for (int index = first; index < std::min<int>(first + starvane::kStarters, rows.size()); ++index) {
        std::ranges::transform(sums, abilitiesOf(rows[index]), sums.begin(), std::plus());
    }
    return sums;
}

/// In percent.
int conditionModifier(int side) {
    const OzmLiveTeam& teams = OzmLiveTeam::inst();
    const int condition = side == kUserSide ? teams.m_myCondition : teams.m_OpponentTeam.iCondition;
    // A friendly gives both sides the same fixed condition, whatever their real one is.
    const bool isFriendly = teams.m_OpponentTeam.eMatchType == eOzmMatchType::Friendly;
    return OzmGlobal::CalcConditionPenalty(isFriendly ? OzmLiveTeam::kFriendlyCondition : condition);
}

}  // namespace

OzmPanelLivePrevious::OzmPanelLivePrevious()
    : m_ctrlEmblem(parts("emblem")),
      m_ctrlUniform(parts("uniform")),
      m_ctrlUniformGK(parts("uniformGK")),
      m_ctrlField(parts("lineup")),
      m_ctrlStatistic(parts("statistic")) {
    m_BGM = eOzmBGM::MATCHPREV;
    on("OnClickStart", &OzmPanelLivePrevious::OnClickStart);
    on("OnClickUniformChange", &OzmPanelLivePrevious::OnClickUniformChange);
}

void OzmPanelLivePrevious::OnUpdateCard() {
    showSide(kUserSide);
    showSide(kOpponentSide);
    showNationalCoach();
    compareSides();
    SetUniformSelected();
    // The exchange clears the flag as it reads it, so later updates redraw the screen without
    // starting the countdown again. By now the kits are already stored for the match.
    if (std::exchange(m_bInit, false)) startRoutine(kCountdown, AutoStart());
}

void OzmPanelLivePrevious::showSide(int side) {
    const int modifier = conditionModifier(side);
    m_lblTeame[side]->setText(nameOfSide(side));
    // Only a gain needs its sign added: 5 becomes "+5%", while -5 and 0 become "-5%" and "0%".
    m_lblCondition[side]->setText(formatText(modifier > 0 ? "+{0}%" : "{0}%", modifier));
    showEmblemOfSide(*m_ctrlEmblem[side], side);

    const auto [club, cards] = OzmLiveManager::inst().sides()[side];
    // The screen can be updated more than once, so the cards of the last run go first.
    m_ctrlField[side]->DeleteAllItem();
    for (const CPlayer& record : cards) {
        // The formation value doubles as the card's place on the field, so cards outside the squad
        // are left out.
        if (!isInSquad(record.as<eOzmFormation>(eOzmMSGPlayer::Formation))) continue;
        OzmCtrlCard& card = m_ctrlField[side]->addCard(record.integer(eOzmMSGPlayer::Formation));
        card.m_myRollPos = OzmLiveManager::inst().roleOf(side, record.integer(eOzmMSGPlayer::ID));
        card.SetPlayerData(eDisplayCardType::Slot, record);
    }
}

void OzmPanelLivePrevious::showNationalCoach() {
    const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    m_trmAMatchType->setActive(opponent.eMatchType == eOzmMatchType::AMatch);
    if (!m_trmAMatchType->isSwitchedOn()) return;

    // In this match type the opponent's club ID is the key to both the coach's row and the coach's
    // name.
    const sDataAMatch_Coach& coach = OzmDataManager::inst().GetAMatch_Coach(opponent.iClubID);
    m_lblCoach->setText(localText("coach", opponent.iClubID));
    m_lblFormation->setText(std::string(formationName(static_cast<eFormation>(coach.iFMT))));
}

void OzmPanelLivePrevious::compareSides() {
    const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    // The list holds the user's squad first and the opponent's from kSquadSize on. A generated
    // opponent's figures are read from its own player list instead.
    const Abilities own = sumOfEleven(opponent.cAddStatsList, 0);
    const Abilities other = opponent.isGenerated()
                                ? sumOfEleven(opponent.listPlayer, 0)
                                : sumOfEleven(opponent.cAddStatsList, starvane::kSquadSize);
    // Only the difference that condition makes: a sum of 800 at +10% gives about 80, and at -10%
    // about -80.
    const auto bonus = [](float sum, int side) { return (conditionModifier(side) / 100.0f + 1) * sum - sum; };
    for (std::size_t stat = 0; stat < own.size(); ++stat) {
        // Sliders and abilities share one index, so the scene needs a slider for each ability, in
        // the same order.
        m_ctrlStatistic[stat]->SetStatistic(own[stat], other[stat], bonus(own[stat], kUserSide),
                                            bonus(other[stat], kOpponentSide));
    }
}

void OzmPanelLivePrevious::SetUniformSelected() {
    OzmLiveManager& live = OzmLiveManager::inst();
    for (const int side : {kUserSide, kOpponentSide}) {
        const int code = live.sides()[side].club.integer(eOzmMSGClubInfo::TeamUniform);
        // Relies on the two outfield sets having the values 0 and 1, so that `1 - curUniform` is
        // the other one.
        const auto worn = static_cast<eUniformSets>(side == kUserSide ? curUniform : 1 - curUniform);
        // References into the manager: the assignments below store the choice there as well as
        // feeding the previews.
        int& outfield = live.m_iUniformSets[OzmLiveManager::OwnOutfield + side];
        int& keeper = live.m_iUniformSets[OzmLiveManager::OwnKeeper + side];
        outfield = OzmUniformManager::GetUniformSet(worn, code);
        keeper = OzmUniformManager::GetUniformSet(eUniformSets::GK, code);
        m_ctrlUniform[side]->SetUniform(outfield);
        m_ctrlUniformGK[side]->SetUniform(keeper);
    }
}

// The countdown stops first, so the match can't start by itself while the user is choosing kits.
// Both sides are then set again, since one side's change also changes the other's.
void OzmPanelLivePrevious::OnClickUniformChange() {
    OnClickAutoStop();
    const std::string left = m_lblLeft->textKey();
    m_lblLeft->setTextKey(m_lblRight->textKey());
    m_lblRight->setTextKey(left);
    curUniform = 1 - curUniform;
    SetUniformSelected();
}

void OzmPanelLivePrevious::OnClickAutoStop() {
    m_objTimerRoot->setActive(false);
    stopRoutine(kCountdown);
}

Routine OzmPanelLivePrevious::AutoStart() {
    m_objTimerRoot->setActive(true);
    // Shows 8 down to 1, or 3 down to 1 in auto-play, with one second for each number.
    for (int left = AutoPlay::IsAutoEnable() ? kAutoPlayCountdownSeconds : kCountdownSeconds; left > 0;
         --left) {
        m_lblTimer->setText(localText("label", "autoStart", left));
        playTween(*m_objTimerRoot, "pulse");
        co_await seconds(1);
    }
    OnClickStart();
}

void OzmPanelLivePrevious::OnClickStart() {
    OzmLiveManager& live = OzmLiveManager::inst();
    // Once the match is enabled, another tap or the end of the countdown does nothing, so
    // StartLive isn't started twice.
    if (live.m_bEnableMatch) return;
    live.SetEnableLive(true);
    startRoutine(StartLive());
    // Comes last because AutoStart may be the caller, and this stops that routine. StartLive runs
    // without the countdown's name and is not affected.
    OnClickAutoStop();
}

Routine OzmPanelLivePrevious::StartLive() {
    co_await seconds(kSecondsToLiveScreen);
    OzmPanelManager::SetCurPanel(eOzmPanel::Live);
}

}  // namespace ozm
