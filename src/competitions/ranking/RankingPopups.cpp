/*
 * Fills the two popups about ranking rewards: the table of what the ranks earn, and the result of
 * a finished season. Both read the same reward table, the first in full and the second at the row
 * for the club's rank.
 */
#include "competitions/ranking/RankingPopups.hpp"

#include "competitions/seasons/SeasonTexts.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemReward.hpp"

namespace ozm {

void OzmCtrlPopupRewardRanking::UpdateControl() {
    m_ctrlView->DeleteAllItem();
    for (int index = 0; const sDataWorldRanking& row : OzmDataManager::inst().m_listWorldRanking)
        m_ctrlView->add<OzmCtrlItemReward>(index++).SetData_League(row.szTitle, row.szKeyRewardGP,
                                                                   row.szKeyRewardSP);
}

void OzmCtrlPopupWorldRankingResult::SetPopup(const CWorldRankingNewSeason& season, int nParam) {
    using enum eOzmMSGWorldRankingNewSeason;
    // Done before `nParam` is looked at, so the alarm is cleared even when no result comes.
    OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::WorldRankingNewSeason);
    open();
    if (nParam != 0) return;

    const int rank = season.integer(SeasonRank);
    m_lblSeason->setText(seasonName(season.integer(SeasonYear), season.integer(SeasonRound)) + " " +
                         highlighted(localText("panel", toInt(eOzmPanel::MatchWorldRaking))));
    m_lblRank->setText(std::to_string(rank));
    // The text for the rank comes first, although it is the second argument.
    m_lblResult->setText(
        formatText("{1} / {0}P", season.integer(SeasonPoint), localText("tour", "finishrank", rank)));
    // A rank below 1 has no reward row to look up, so both reward labels stay untouched.
    if (rank < 1) return;

    const sDataWorldRanking& reward =
        OzmDataManager::inst().m_listWorldRanking[OzmGlobal::worldRankingRewardRow(rank)];
    m_lblContent1->setText(rewardAmount(reward.szKeyRewardGP, "GP"));
    m_lblContent2->setText(rewardAmount(reward.szKeyRewardSP, "SP"));
}

}  // namespace ozm
