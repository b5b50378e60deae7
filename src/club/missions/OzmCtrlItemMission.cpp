/*
 * Fills one row of the mission list from a table record, the player's count and whether the reward
 * was taken.
 */
#include "club/missions/OzmCtrlItemMission.hpp"

#include "foundation/OzmGlobal.hpp"
#include "ui/Texts.hpp"

namespace ozm {

void OzmCtrlItemMission::SetData(const sDataMission& data, int iCount, bool bComplete) {
    m_sprType->setSprite(data.szIconName);
    m_lblTitle->setText(localText("mission", data.szDesc1, data.szDesc2));
    m_lblCur->setText(OzmGlobal::MakeNumFormat(iCount));
    m_lblNeed->setText("/" + OzmGlobal::MakeNumFormat(data.iCount));
    // The cast keeps the fraction: 3 of 10 gives 0.3, where integer division would give 0.
    m_progress->setValue(static_cast<float>(iCount) / data.iCount);

    m_sprReward->setSprite(RewardTile::pictureOf(OzmDataManager::inst().GetItem(data.iReward)));
    m_lblReward->setText(OzmGlobal::RewardItemString(data.iReward, data.iRewardCount));
    m_btnReward->clickValue = data.iID;
    m_btnReward->setEnabled(iCount >= data.iCount);
    // A collected mission swaps its button for the done mark.
    m_btnReward->setActive(!bComplete);
    m_done->setActive(bComplete);
}

}  // namespace ozm
