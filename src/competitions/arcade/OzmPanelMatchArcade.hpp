#pragma once

#include "competitions/arcade/ArcadeRows.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The ladder of computer teams, with the missions of the selected stage and auto-play.
class OzmPanelMatchArcade : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::MatchArcade;
    OzmPanelMatchArcade();

    void onEnable() override;

    void SetArcadeData(int nArcadeEventCool, const CArcadeList& list);
    void SetArcadeMission(const CArcadeMissionList& missions);
    void OnSuccessGetReward(int nParam);
    void SetOpponentTeam(const CMatchAddStatsList& stats);
    /// While auto-play is on, prepares its next match afresh.
    void RestartAutoMatch();

private:
    void OnClickTab(int tab);
    void OnClickArcadeItem(int stage);
    void OnClickGetReward(int missionIndex);
    void OnClickStart();
    void OnClickAutoMatchStart();
    /// The auto-play popup's answer.
    void OnPopupOK();

    void unlockTabs();
    void drawTab();
    int progressOf(int tab, int stage) const;
    int selectedStageId() const;
    /// Shows the time left in the event, and closes its tab when it is up.
    Routine StartCoolTime(float seconds);
    /// Hides the event tab, and leaves it for the first step if it was the current one.
    void closeEventTab();

    Routine BeginAutoProcess();
    /// Uses recovery items as far as they are needed and allowed.
    Routine recoverPoints();

    Handle<OzmTabRow> m_btnTabs = part("tabs");
    Handle<Label> m_lblCool = part("lblCool");
    Handle<OzmCtrlList> m_ctrlView = part("stages");
    /// Stand-ins for the stages still to come, behind the list while it does not fill them.
    Handle<SceneObject> m_lockedStages = part("lockedStages");
    Handle<OzmCtrlList> m_ctrlViewMission = part("missions");
    Handle<OzmCtrlItemMatchArcade> m_opponent = part("opponent");
    Handle<Button> m_btnStart = part("btnStart");
    Handle<Label> m_lblCost = part("btnStart/lblPrice");
    Handle<Button> m_btnAutoStart = part("btnAutoStart");

    CArcadeList m_list;
    int m_eCurTab = 0;
    int m_curSelected = 0;
};

}  // namespace ozm
