/*
 * Runs the arcade ladder: choosing a stage, collecting its mission rewards, and playing matches by
 * hand or automatically. onEnable requests the ladder, SetArcadeData stores it and draws the
 * current tab, and selecting a stage requests the missions that decide whether auto-play may
 * start. The current tab and stage are shared by these steps and name the stage that later
 * requests use. Auto-play is a routine that restores points, pauses and requests a match; a new
 * ladder reply starts it again for the next one.
 */
#include "competitions/arcade/OzmPanelMatchArcade.hpp"

#include "competitions/arcade/OzmCtrlAuto.hpp"
#include "competitions/arcade/OzmCtrlPopupAutorun.hpp"
#include "competitions/hub/GeneratedClub.hpp"
#include "competitions/hub/KickOff.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "live/AutoPlay.hpp"
#include "live/OzmLiveManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using namespace ArcadeRules;

constexpr int kFirstArcadeMission = 5015;
constexpr int kCompletedMessage = 34;

constexpr std::string_view kCountdownRoutine = "StartCoolTime";
constexpr std::string_view kAutoRoutine = "BeginAutoProcess";
constexpr float kAutoPlayPause = 3;
constexpr int kAutoChargeCondition = 4;

OzmWebServer& server() {
    return OzmWebServer::inst();
}

Routine untilAnswered() {
    while (!server().IsValidRequest()) co_await nextFrame();
}

}  // namespace

OzmPanelMatchArcade::OzmPanelMatchArcade() {
    using Self = OzmPanelMatchArcade;
    on("OnClickTab", &Self::OnClickTab);
    on("OnClickArcadeItem", &Self::OnClickArcadeItem);
    on("OnClickGetReward", &Self::OnClickGetReward);
    on("OnClickStart", &Self::OnClickStart);
    on("OnClickAutoMatchStart", &Self::OnClickAutoMatchStart);
    on("OnPopupOK", &Self::OnPopupOK);
    // Another club may not have reached the old selection, so it begins at the first stage of the
    // first step.
    OzmClubManager::inst().whenClubChanges([this] { m_eCurTab = m_curSelected = 0; });
}

void OzmPanelMatchArcade::onEnable() {
    OzmPanel::onEnable();
    for (int tab = 0; tab < kEventTab; ++tab) m_btnTabs->tab(tab).toggle().setText(arcadeTabName(tab));
    // Both buttons wait for replies. OnClickArcadeItem enables the first, and SetArcadeMission the
    // second once no mission is open.
    m_btnStart->setEnabled(false);
    m_btnAutoStart->setEnabled(false);
    server().RequestArcadeInfo();
}

void OzmPanelMatchArcade::SetArcadeData(int nArcadeEventCool, const CArcadeList& list) {
    m_list = list;
    unlockTabs();
    // An earlier countdown would still close the event tab at its old end time, so it stops before
    // the new time is applied.
    stopRoutine(kCountdownRoutine);
    if (nArcadeEventCool > 0) {
        m_btnTabs->tab(kEventTab).setActive(true);
        startRoutine(kCountdownRoutine, StartCoolTime(static_cast<float>(nArcadeEventCool)));
    } else {
        closeEventTab();
    }
    // Drawing comes after the event tab is settled, since closing it can move the selection.
    // Auto-play comes last because it plays the selected stage.
    drawTab();
    RestartAutoMatch();
}

Routine OzmPanelMatchArcade::StartCoolTime(float seconds) {
    const float endTime = scene().time() + seconds;
    while (scene().time() < endTime) {
        // A fresh copy for each frame keeps endTime fixed, whatever the formatter does with its
        // argument.
        float shownEnd = endTime;
        m_lblCool->setText(OzmGlobal::MakeRemainTimeFormat(shownEnd));
        co_await nextFrame();
    }
    // The server plays no event stage after this; the next info reply confirms it.
    closeEventTab();
    drawTab();
}

void OzmPanelMatchArcade::closeEventTab() {
    m_btnTabs->tab(kEventTab).setActive(false);
    if (m_eCurTab != kEventTab) return;
    m_eCurTab = m_curSelected = 0;
    // Auto-play stops only when the event tab was the current one. Otherwise it would carry on
    // with the first stage of the first step, which the player did not choose.
    AutoPlay::SetAutoEnable(false);
}

int OzmPanelMatchArcade::progressOf(int tab, int stage) const {
    // The event's rows are the last kStagesPerTab of the list, while step tabs count from the
    // front. A row outside the list, as with an empty or short one, counts as no progress.
    const int row = (tab == kEventTab ? m_list.size() - kStagesPerTab : tab * kStagesPerTab) + stage;
    return row >= 0 && row < m_list.size() ? m_list[row].integer(eOzmMSGArcade::CompleteProgress) : 0;
}

void OzmPanelMatchArcade::unlockTabs() {
    int passed = 0;
    while (passed < m_list.size() && m_list[passed].integer(eOzmMSGArcade::CompleteProgress) != 0) ++passed;
    // passed counts the leading rows with progress, so a gap ends it. Tab 0 is always open, and
    // tab 1 opens once kStagesPerTab stages in a row have progress.
    for (int tab = 0; tab < kEventTab; ++tab) m_btnTabs->tab(tab).SetEnable(tab <= passed / kStagesPerTab);
}

void OzmPanelMatchArcade::OnClickTab(int tab) {
    if (tab == m_eCurTab) return;
    m_eCurTab = tab;
    m_curSelected = 0;
    drawTab();
    m_ctrlView->scrollView().setPosition(0);
}

/// Shows the stages up to the first one without progress.
void OzmPanelMatchArcade::drawTab() {
    m_btnTabs->show(m_eCurTab);
    m_ctrlView->hideAll();
    int stage = 0;
    // The first stage is drawn even without progress. With progress 3, 1, 0 the rows 0, 1 and 2
    // appear, and stage ends at 2, the one to play next.
    do {
        m_ctrlView->showOrAdd<OzmCtrlItemMatchArcade>(stage).SetArcadeData(
            OzmDataManager::inst().m_mapArcade[stageId(m_eCurTab, stage)], progressOf(m_eCurTab, stage));
    } while (progressOf(m_eCurTab, stage) != 0 && ++stage < kStagesPerTab);
    // Once the list could scroll, the stand-ins would show through its gaps out of step.
    m_lockedStages->setActive(static_cast<std::size_t>(stage + 1) < m_lockedStages->childCount());

    m_curSelected = std::min(m_curSelected, stage);
    m_ctrlView->checkbox().Init(m_curSelected);
    m_lblCost->setText(std::to_string(matchPoints(m_eCurTab)));
    // Selecting the stage again refreshes the opponent card and requests its missions, so each
    // redraw costs one request.
    OnClickArcadeItem(m_curSelected);
}

int OzmPanelMatchArcade::selectedStageId() const {
    return stageId(m_eCurTab, m_curSelected);
}

void OzmPanelMatchArcade::OnClickArcadeItem(int stage) {
    m_curSelected = stage;
    m_opponent->SetArcadeData(OzmDataManager::inst().m_mapArcade[selectedStageId()],
                              progressOf(m_eCurTab, stage));
    server().RequestArcadeMissionList(selectedStageId());
    m_btnStart->setEnabled(true);
    // The missions of the new stage are not known yet, so the answer for the previous one must not
    // keep this button enabled.
    m_btnAutoStart->setEnabled(false);
}

void OzmPanelMatchArcade::SetArcadeMission(const CArcadeMissionList& missions) {
    using enum eOzmMSGArcadeMission;
    if (missions.empty()) return;
    const auto show = [&](int row, int mission, bool isCleared, bool isTaken) {
        m_ctrlViewMission->showOrAdd<OzmCtrlItemMatchArcadeMission>(row).SetMissionData(m_eCurTab, mission,
                                                                                        isCleared, isTaken);
    };

    bool isAnyOpen = false;
    for (int index = 0; index < kMissionsPerStage; ++index) {
        // The Complete and Clear columns alternate, hence the step of two: mission 2 lies four
        // columns after the first. Rows beyond the tab's mission count are never open, which hides
        // them as taken.
        const bool isOpen = index < missionCount(m_eCurTab) &&
                            missions.front().integer(columnAfter(Complete0, 2 * index)) != 1;
        show(index, missionId(m_eCurTab, index),
             missions.front().integer(columnAfter(Clear0, 2 * index)) == 1, !isOpen);
        isAnyOpen |= isOpen;
    }
    // The bonus constants serve as both row and mission id. Both bonuses go once no mission is
    // open; the stage bonus is also hidden on the event tab, and the step bonus shows only for the
    // last stage.
    show(kStageBonus, kStageBonus, false, !isAnyOpen || m_eCurTab == kEventTab);
    show(kStepBonus, kStepBonus, false, !isAnyOpen || m_curSelected != kStagesPerTab - 1);
    m_btnAutoStart->setEnabled(!isAnyOpen);
}

void OzmPanelMatchArcade::OnClickGetReward(int missionIndex) {
    server().RequestArcadeMissionComplete(selectedStageId(), missionIndex);
}

void OzmPanelMatchArcade::OnSuccessGetReward(int nParam) {
    const auto completed = static_cast<Completed>(nParam);
    if (completed == Completed::Step || completed == Completed::Event)
        toast(kCompletedMessage, arcadeTabName(m_eCurTab));
    // The range test relies on Mission to Event standing next to each other in the enum. Values
    // outside it show no message.
    if (completed >= Completed::Mission && completed <= Completed::Event) toast("receiveMail");
}

void OzmPanelMatchArcade::OnClickStart() {
    const MatchCost cost(matchPoints(m_eCurTab), toInt(eOzmMatchConditionDecrement::Arcade));
    // The id is captured at the click, so a later change of selection does not alter which team is
    // requested.
    startRoutine(KickOff::CheckMacroAndStart(
        cost, [id = selectedStageId()] { server().RequestArcadeMatchTeamInfo(id); }));
}

void OzmPanelMatchArcade::SetOpponentTeam(const CMatchAddStatsList& stats) {
    const sDataArcade& team = OzmDataManager::inst().m_mapArcade[selectedStageId()];
    OzmLiveTeam::inst().m_OpponentTeam.isAI = true;
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::Arcade, stats, arcadeClub(team));
    server().RequestMissionTutorialClear(kFirstArcadeMission);

    if (!AutoPlay::IsAutoEnable()) return;
    server().RequestUsingAutoMatch();
    // The count drops when a match begins, and BeginAutoProcess checks it before the next. A count
    // of 2 thus gives two matches, and the third pass switches auto-play off.
    --AutoPlay::inst().m_limitCnt;
    OzmCtrlManager::GetCtrl<OzmCtrlAuto>().StartDecreseAnim();
}

void OzmPanelMatchArcade::OnClickAutoMatchStart() {
    if (OzmClubManager::inst().GetInvenCount(eOzmInventory::AutoMatch) <= 0) return toast("notEnoughAuto");
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAutorun>().SetPopupAutorun(object());
}

void OzmPanelMatchArcade::OnPopupOK() {
    AutoPlay::SetAutoEnable(true);
    RestartAutoMatch();
}

void OzmPanelMatchArcade::RestartAutoMatch() {
    if (!AutoPlay::IsAutoEnable()) return;
    // Two running processes would each request a match, so the old one stops first. Replies to
    // used recovery items also lead here and start the process over.
    stopRoutine(kAutoRoutine);
    startRoutine(kAutoRoutine, BeginAutoProcess());
}

Routine OzmPanelMatchArcade::BeginAutoProcess() {
    if (AutoPlay::inst().m_limitCnt <= 0) co_return AutoPlay::SetAutoEnable(false);
    co_await recoverPoints();

    const OzmClubManager& club = OzmClubManager::inst();
    // Recovery uses at most one item per pass, so the points can still fall short. The shop is
    // offered only when no recovery item is left.
    if (club.GetClubMatchPoint() < matchPoints(m_eCurTab)) {
        AutoPlay::SetAutoEnable(false);
        if (club.GetClubMatchPointCount() <= 0) KickOff::offerShop();
        co_return;
    }
    co_await seconds(kAutoPlayPause);
    // The player can stop auto-play during the pause, so the state is checked again.
    if (AutoPlay::IsAutoEnable()) server().RequestArcadeMatchTeamInfo(selectedStageId());
}

Routine OzmPanelMatchArcade::recoverPoints() {
    // Waiting for the club record that follows each reply keeps a second item from being used.
    co_await untilAnswered();
    const OzmClubManager& club = OzmClubManager::inst();
    if (club.GetClubMatchPoint() < matchPoints(m_eCurTab) && club.GetClubMatchPointCount() > 0) {
        server().RequestUsingMatchPoints();
        co_await untilAnswered();
    }
    // Read after the waits above, so it sees the current club record. A condition of 4 counts as
    // tired, 5 does not.
    const bool isTired = club.GetClubConditionPoint() <= kAutoChargeCondition;
    if (isTired && OzmDataManager::inst().options.m_bConditionCharge &&
        club.GetClubConditionPointCount() > 0) {
        server().RequestUsingConditions();
        co_await untilAnswered();
    }
}

}  // namespace ozm
