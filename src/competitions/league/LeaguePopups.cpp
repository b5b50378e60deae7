/*
 * Fills the popup with the reward tables of the leagues and the popup with a season's result.
 * Leagues are numbered from 1 while m_listLumenLeague is indexed from 0, so the code converts
 * between them in several places. In the result popup, the move from GetLumenLeagueState is added
 * to the league number to get the next league.
 */
#include "competitions/league/LeaguePopups.hpp"

#include <algorithm>

#include "competitions/seasons/SeasonTexts.hpp"
#include "foundation/rules/SeasonRules.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemReward.hpp"

namespace ozm {

std::string leagueBadge(int league) {
    // The clamp keeps the sprite name within the existing badges: 0 gives league1, and a number
    // above kMasterLeague gives that league's badge.
    return formatText("competitions/league{0}", std::clamp(league, 1, kMasterLeague));
}

void OzmCtrlPopupRewardLeague::SetPopup(int leagueID) {
    // Must be set before opening, because addTitles compares the rows with it.
    m_myLeagueID = leagueID;
    openAfresh();
}

std::optional<int> OzmCtrlPopupRewardLeague::addTitles(OzmCtrlList& titles) {
    std::optional<int> mine;
    for (int index = 0; const sDataLumenLeague& league : OzmDataManager::inst().m_listLumenLeague) {
        if (league.szKeyLeagueName == std::to_string(m_myLeagueID)) mine = index;
        auto& title = titles.add<OzmCtrlItemLeagueList>(index);
        // An empty mine equals no index, and once set it matches only its own row. The increment
        // in the next line must come after this test; it also turns row 0 into badge 1.
        title.SetData(league, mine == index);
        title.setBadge(leagueBadge(++index));
    }
    return mine;
}

void OzmCtrlPopupRewardLeague::addRewards(OzmCtrlList& rewards, int index) {
    const sDataLumenLeague& league = OzmDataManager::inst().m_listLumenLeague[index];
    const int bands = std::ssize(OzmGlobal::m_lumenleaguerankReward);
    for (int row = 0; row < bands; ++row) {
        // Rows run against the order of the table: with four bands, row 0 shows band 3 and row 3
        // shows band 0.
        const int band = bands - 1 - row;
        rewards.add<OzmCtrlItemReward>(row).SetData_League(
            localText("tqleague", OzmGlobal::m_lumenleaguerankReward[band]), league.szKeyRewardGP[band],
            league.szKeyRewardSP[band]);
    }
}

void OzmCtrlPopupTQLeagueResult::SetPopup(const CLumenLeagueNewSeason& season, int nParam) {
    using enum eOzmMSGLumenLeagueNewSeason;
    OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::LumenLeagueNewSeason);
    open();
    if (nParam != 0) return;

    const int league = season.integer(SeasonLeagueID);
    const int group = season.integer(SeasonGroupID);
    const int rank = season.integer(SeasonRank);
    m_lblSeason->setText(seasonName(season.integer(SeasonYear), season.integer(SeasonRound)) + "  " +
                         leagueAndGroup(league, group));
    m_lblState->setText(localText("tour", "finishrank", rank));
    showReward(league, rank);
    showNextLeague(league, OzmGlobal::GetLumenLeagueState(league, group, rank));
}

void OzmCtrlPopupTQLeagueResult::showReward(int league, int rank) {
    // The dashes replace what an earlier result left, and they remain when the rank or league is
    // out of range. The test also protects the index league - 1 below.
    m_lblContent1->setText("-");
    m_lblContent2->setText("-");
    if (rank < 1 || rank > kClubsInGroup || league < 1 || league > kMasterLeague) return;

    const sDataLumenLeague& rewards = OzmDataManager::inst().m_listLumenLeague[league - 1];
    const int band = OzmGlobal::leagueRewardBand(rank);
    m_lblContent1->setText(rewardAmount(rewards.szKeyRewardGP[band], "GP"));
    m_lblContent2->setText(rewardAmount(rewards.szKeyRewardSP[band], "SP"));
}

void OzmCtrlPopupTQLeagueResult::showNextLeague(int league, int move) {
    // A move is 1 for up, 0 for staying and -1 for down. League 3 with a move of 1 reads result2
    // and names league 4; with -1 it reads result0 and names league 2.
    const std::string result =
        localText("tqleague", formatText("result{0}", move + 1), localText("leaguename", league + move));
    m_lblResult->setText(move > 0 ? localText("label", "congratulation") + "\n" + result : result);
    m_sprPicture->setSprite(leagueBadge(league + move));
}

}  // namespace ozm
