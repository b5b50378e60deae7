/*
 * Declares the world ranking screen, which holds the points chart and the match history as parts
 * of its own layout. Server replies enter through the Set methods and OnSetLeagueHistory, taps
 * through the OnClick methods that the constructor binds by name.
 */
#pragma once

#include "competitions/ranking/OzmCtrlLeagueInfo.hpp"
#include "competitions/ranking/OzmCtrlLeaugeHistory.hpp"
#include "foundation/rules/SeasonRules.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "server/records/ClubRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The world ranking: the club's points and recent matches beside the ranking, and the way to the next match.
class OzmPanelMatchRanking : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::MatchWorldRaking;

    OzmPanelMatchRanking();

    void onEnable() override;
    void OnUpdatePanel() override;

    // Also requests the ranking list, so SetList follows from it.
    void SetLeagueInfo(const CWorldRankingInfo& info, const CWorldRankingDailyList& days);
    // Arranges the rows by the sort that is current when the reply comes.
    void SetList(const CWorldRankingRankerList& rankers);
    void OnSetLeagueHistory(const CMatchHistoryList& matches) { m_ctrlHistory->SetPopup(matches); }
    void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players);

    void OnClickRankingSort(int index);
    void OnClickLeagueJoin();
    void OnClickStart();
    void OnClickReward();
    void OnClickPlayerRank();

private:
    void addRow(const CWorldRankingRanker& ranker);

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<OzmCtrlList> m_ctrlView = part("rankers");
    Handle<Label> m_lblLeageCount = part("lblLeageCount");
    Handle<Label> m_lblLeagePoint = part("lblLeagePoint");
    Handle<OzmCtrlLeagueInfo> m_ctrlLeague = part("chart");
    // Shown in turn with m_btnJoin: this one once the club has joined, the other before.
    Handle<Button> m_btnStart = part("btnStart");
    Handle<Button> m_btnJoin = part("btnJoin");
    Handle<OzmCtrlLeaugeHistory> m_ctrlHistory = part("history");
    // Not reset when the screen opens, so the last choice holds as long as the panel lives.
    RankerType m_sortPos = RankerType::NearOwnClub;
};

}  // namespace ozm
