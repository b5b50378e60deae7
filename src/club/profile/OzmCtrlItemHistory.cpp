/*
 * Fills a season row: one template shows the columns that both kinds of season share, and each
 * setter adds its own description.
 */
#include "club/profile/OzmCtrlItemHistory.hpp"

#include "ui/Texts.hpp"

namespace ozm {

template <class Season>
void OzmCtrlItemHistory::showResults(const Season& season) {
    using Column = typename Season::Column;
    m_lblSeason->setText(seasonName(season.integer(Column::Year), season.integer(Column::Round)));
    m_lblWin->setText(season.text(Column::Win));
    m_lblDraw->setText(season.text(Column::Draw));
    m_lblLose->setText(season.text(Column::Lose));
    m_lblRank->setText(localText("tour", "finishrank", season.text(Column::Rank)));
}

// `LeagueID` is the key of the league's name in the texts, while `GroupID` is put into a phrase as
// it stands.
void OzmCtrlItemHistory::SetDataLeague(const CLumenLeagueSeasonHistory& season) {
    using enum eOzmMSGLumenLeagueSeasonHistory;
    showResults(season);
    m_lblDesc->setText(formatText("{0} {1}", localText("leaguename", season.integer(LeagueID)),
                                  localText("tqleague", "group", season.text(GroupID))));
}

void OzmCtrlItemHistory::SetDataRanking(const CWorldRankingSeasonHistory& season) {
    showResults(season);
    // A point text of 1500 becomes "1500P".
    m_lblDesc->setText(formatText("{0}P", season.text(eOzmMSGWorldRankingSeasonHistory::Point)));
}

}  // namespace ozm
