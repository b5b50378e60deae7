#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"

namespace ozm {

/// One past season of the club, in the league or in the world ranking.
class OzmCtrlItemHistory : public Component {
public:
    void SetDataLeague(const CLumenLeagueSeasonHistory& season);
    void SetDataRanking(const CWorldRankingSeasonHistory& season);

private:
    template <class Season>
    void showResults(const Season& season);

    Handle<Label> m_lblSeason = part("lblSeason");
    Handle<Label> m_lblDesc = part("lblDesc");
    Handle<Label> m_lblWin = part("lblWin");
    Handle<Label> m_lblDraw = part("lblDraw");
    Handle<Label> m_lblLose = part("lblLose");
    Handle<Label> m_lblRank = part("lblRank");
};

}  // namespace ozm
