#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The club screen's second page: past seasons, and tournaments won.
class OzmCtrlHistory : public OzmCtrl {
public:
    enum class Tab { League, WorldRanking, Tournament };

    OzmCtrlHistory() { on("OnClickHitoryTab", &OzmCtrlHistory::OnClickHitoryTab); }

    void OnClickHitoryTab(Tab tab);
    // A reply that arrives after its tab was left is ignored.
    void SetTQLeagueSeasonList(const CLumenLeagueSeasonHistoryList& seasons);
    void SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& seasons);

    void UpdateControl() override { OnClickHitoryTab(m_curTab); }
    void onDisable() override { clear(); }

private:
    void clear();

    Handle<OzmCtrlList> m_ctrlViewHistory = part("seasons");
    Handle<Prefab> m_leagueRow = part("leagueRow");
    Handle<Prefab> m_rankingRow = part("rankingRow");
    Handle<SceneObject> m_objZeroHistory = part("zeroHistory");
    Handle<SceneObject> m_objTourHistory = part("tourHistory");
    Handle<Label> m_lblWins512 = part("lblWins512");
    Handle<Label> m_lblWins1024 = part("lblWins1024");
    Tab m_curTab = Tab::League;
};

}  // namespace ozm
