/*
 * Shows the club's past by tab. The two season tabs ask the server and build their rows when the
 * reply comes, while the tournament tab reads its two win counts from the club manager at once.
 */
#include "club/profile/OzmCtrlHistory.hpp"

#include "club/profile/OzmCtrlItemHistory.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {

void OzmCtrlHistory::OnClickHitoryTab(Tab tab) {
    // Opening the same tab again keeps its rows until the reply replaces them.
    if (std::exchange(m_curTab, tab) != tab) clear();
    m_objTourHistory->setActive(tab == Tab::Tournament);
    switch (tab) {
        case Tab::League: OzmWebServer::inst().RequestTQLeagueSeasonHistory(); break;
        case Tab::WorldRanking: OzmWebServer::inst().RequestWorldRankingSeasonHistory(); break;
        case Tab::Tournament:
            m_lblWins512->setText(std::to_string(OzmClubManager::inst().GetTournament512WinCount()));
            m_lblWins1024->setText(std::to_string(OzmClubManager::inst().GetTournament1024WinCount()));
            break;
    }
}

void OzmCtrlHistory::SetTQLeagueSeasonList(const CLumenLeagueSeasonHistoryList& seasons) {
    if (m_curTab != Tab::League) return;
    clear();
    for (int row = 0; row < seasons.size(); ++row) {
        m_ctrlViewHistory->add<OzmCtrlItemHistory>(row, *m_leagueRow).SetDataLeague(seasons[row]);
    }
    // Must follow `clear`, which hides this notice.
    m_objZeroHistory->setActive(seasons.empty());
}

void OzmCtrlHistory::SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& seasons) {
    if (m_curTab != Tab::WorldRanking) return;
    clear();
    for (int row = 0; row < seasons.size(); ++row) {
        m_ctrlViewHistory->add<OzmCtrlItemHistory>(row, *m_rankingRow).SetDataRanking(seasons[row]);
    }
    m_objZeroHistory->setActive(seasons.empty());
}

// The notice goes too, so that an unanswered request does not look like an empty history.
void OzmCtrlHistory::clear() {
    m_ctrlViewHistory->DeleteAllItem();
    m_objZeroHistory->setActive(false);
}

}  // namespace ozm
