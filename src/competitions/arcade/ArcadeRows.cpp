/*
 * Fills the two kinds of row on the arcade screen, the stage and the mission, from the data
 * tables. The panel hands in table ids and progress, and the stage row splits its id into tab and
 * stage with the helpers of ArcadeRules. Rows keep no state of their own, so each call must set
 * whatever an earlier use of the row may have left behind.
 */
#include "competitions/arcade/ArcadeRows.hpp"

#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "ui/Texts.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {
namespace {

using namespace ArcadeRules;

// The step bonus names its tab and takes its amount from the difficulty table, except on the event
// tab, where the mission's own count applies.
std::string missionTitle(int tab, const sDataArcadeMission& mission) {
    if (mission.iID != kStepBonus) return localText("arcademission", mission.iID, mission.iRewardCount);
    const int amount = tab == kEventTab ? mission.iRewardCount : OzmGlobal::m_arcadeDifficultyReward.at(tab);
    return localText("arcademission", mission.iID, arcadeTabName(tab), amount);
}

}  // namespace

std::string arcadeTabName(int tab) {
    // Tabs count from 0 but are shown from 1, so tab 2 reads as step 3.
    return tab == kEventTab ? localText("label", "event") : localText("label", "step", tab + 1);
}

void OzmCtrlItemMatchArcade::SetArcadeData(const sDataArcade& data, int missionProgress) {
    const int tab = tabOf(data.iID);
    const int stage = stageOf(data.iID);
    m_lblTeamName->setText(localText("player", stage));
    m_lblLevel->setText(levelText(data.iLevel));
    m_lblNumber->setText(std::to_string(stage + 1));
    m_lblGrade->setText(arcadeTabName(tab));
    m_sprPhoto->setPlayer(stage);

    const Color tabColor = Layouts::current().theme().color(formatText("arcadeTab{0}", tab));
    m_sprBG->setColor(tabColor);
    m_sprShirt->setColor(tabColor);

    // Scales progress to a fixed number of pips, as tabs can differ in their mission count.
    // Multiplying before the integer division matters: with one mission, progress 1 lights all
    // kMissionsPerStage pips.
    const int pips = missionProgress * kMissionsPerStage / missionCount(tab);
    for (int pip = 0; pip < kMissionsPerStage; ++pip) m_sprProgress[pip]->setActive(pip < pips);
    m_sprCompl->setActive(pips == kMissionsPerStage);
    m_lblProgress->setText(localText("arcademission", "progress", 100 * pips / kMissionsPerStage));
}

void OzmCtrlItemMatchArcadeMission::SetMissionData(int curTab, int missionID, bool bEnable, bool bComplete) {
    const OzmDataManager& data = OzmDataManager::inst();
    const sDataArcadeMission& mission = data.m_mapArcadeMission[missionID];
    const sDataItem& item = data.GetItem(mission.iReward);
    const std::string itemName = localText("item", item.szKeyName);
    const bool isBonus = missionID == kStageBonus || missionID == kStepBonus;

    m_lblTitle->setText(missionTitle(curTab, mission));
    m_sprReward->setSprite(RewardTile::pictureOf(item));
    m_lblReward->setText(mission.iRewardCount > 1 ? formatText("{0} {1}", mission.iRewardCount, itemName)
                                                  : itemName);
    m_lblReward->setActive(!isBonus);
    m_btnReward->setActive(!isBonus);
    m_btnReward->setEnabled(bEnable);
    // A row whose reward is taken hides itself.
    setActive(!bComplete);
}

}  // namespace ozm
