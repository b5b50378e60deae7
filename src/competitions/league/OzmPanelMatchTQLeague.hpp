#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The league: the table of the club's group on each match day, and those of the two highest leagues.
class OzmPanelMatchTQLeague : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::MatchLumenLeague;

    OzmPanelMatchTQLeague();

    void onEnable() override;
    void OnUpdatePanel() override;

    void SetLumenLeagueInfo(const CLumenLeagueInfo& info);
    /// `groupCount` comes only with another league's table.
    void SetTQLeagueClubList(const CLumenLeagueClubList& clubs, int groupCount);
    void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players);

    void OnClickTQLeagueDaily(int day);
    void OnClickTQLeagueMatch(int clubId);
    void OnClickMasterLeague();
    /// Each tap shows the next of its groups.
    void OnClickWorldLeague();
    void OnClickReward();
    void OnClickPlayerRank();

private:
    enum class View { OwnGroup, MasterLeague, WorldLeague };

    bool isPlaced() const { return m_nLeague > 0 && m_nGroup > 0; }
    void showHeading(int league, int group);

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Sprite> m_sprBadge = part("sprBadge");
    Handle<Label> m_lblRule = part("lblRule");
    Handle<OzmCtrlList> m_ctrlView = part("table");
    Handle<OzmTabRow> m_toggleTab = part("days");

    int m_nYear = 0;
    int m_nRound = 0;
    int m_nLeague = 0;
    int m_nGroup = 0;
    int m_nDaily = 0;
    View m_view = View::OwnGroup;
    /// 0 until it is known.
    int m_worldGroupMax = 0;
    int m_worldGroupCur = 1;
};

}  // namespace ozm
