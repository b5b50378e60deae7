/*
 * Shows the season's league tables and starts matches against the clubs in them. Enabling the
 * panel requests the season's info; its reply sets the day tabs and requests the club list, whose
 * reply fills the table. A list reply is not told which league it belongs to, so m_view must match
 * the latest request when it arrives. The club's own league and group stay in m_nLeague and
 * m_nGroup while other leagues are on view.
 */
#include "competitions/league/OzmPanelMatchTQLeague.hpp"

#include "competitions/hub/KickOff.hpp"
#include "competitions/league/LeaguePopups.hpp"
#include "competitions/league/OzmCtrlItemTQLeagueClub.hpp"
#include "competitions/seasons/OzmCtrlPopupRankPlayer.hpp"
#include "competitions/seasons/SeasonTexts.hpp"
#include "live/OzmLiveManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kMatchDays = 7;

/// The key of the text that says who goes up and who goes down.
std::string_view ruleOf(int league) {
    // League 1 has its own text, and kWorldLeague shares one with the leagues numbered above it.
    if (league == 1) return "ruleLowest";
    return league >= kWorldLeague ? "ruleHighest" : "rule";
}

}  // namespace

OzmPanelMatchTQLeague::OzmPanelMatchTQLeague() {
    on("OnClickTQLeagueDaily", &OzmPanelMatchTQLeague::OnClickTQLeagueDaily);
    on("OnClickTQLeagueMatch", &OzmPanelMatchTQLeague::OnClickTQLeagueMatch);
    on("OnClickMasterLeague", &OzmPanelMatchTQLeague::OnClickMasterLeague);
    on("OnClickWorldLeague", &OzmPanelMatchTQLeague::OnClickWorldLeague);
    on("OnClickReward", &OzmPanelMatchTQLeague::OnClickReward);
    on("OnClickPlayerRank", &OzmPanelMatchTQLeague::OnClickPlayerRank);
}

void OzmPanelMatchTQLeague::onEnable() {
    OzmPanel::onEnable();
    // Set back before the request, because the replies that follow are about the club's own group
    // and showHeading reads the view.
    m_view = View::OwnGroup;
    OzmWebServer::inst().RequestTQLeagueInfo();
}

void OzmPanelMatchTQLeague::OnUpdatePanel() {
    // The tab texts do not change, so they are written on the first update only.
    if (!std::exchange(m_bInit, false)) return;
    for (int day = 1; day <= kMatchDays; ++day)
        m_toggleTab->tab(day).toggle().setText(localText("label", "days", day));
}

void OzmPanelMatchTQLeague::SetLumenLeagueInfo(const CLumenLeagueInfo& info) {
    using enum eOzmMSGLumenLeagueInfo;
    m_nYear = info.integer(Year);
    m_nRound = info.integer(Round);
    m_nLeague = info.integer(League);
    m_nGroup = info.integer(Group);
    // The clamp makes sure that the day has a tab: 0 becomes 1, and 9 becomes 7. On day 3, tabs 1
    // to 3 are enabled and 4 to 7 are not.
    m_nDaily = std::clamp(info.integer(Daily), 1, kMatchDays);
    for (int day = 1; day <= kMatchDays; ++day)
        m_toggleTab->tab(day).SetEnable(isPlaced() && day <= m_nDaily);
    // A club without a league gets no table: the old lines are removed and no list is requested.
    if (!isPlaced()) {
        m_lblTitle->setText(localText("tqleague", "comingsoon"));
        m_ctrlView->DeleteAllItem();
        return;
    }
    showHeading(m_nLeague, m_nGroup);
    m_toggleTab->show(m_nDaily);
    OzmWebServer::inst().RequestTQLeagueClubList(m_nLeague, m_nGroup, m_nDaily);
}

void OzmPanelMatchTQLeague::SetTQLeagueClubList(const CLumenLeagueClubList& clubs, int groupCount) {
    int league = m_nLeague;
    int group = m_nGroup;
    if (m_view == View::WorldLeague) {
        m_worldGroupMax = groupCount;
        league = kWorldLeague;
        // The heading needs the group that was requested, and the increment then prepares the next
        // tap. As this happens on the reply, a tap that gets no answer asks for the same group
        // again.
        group = m_worldGroupCur++;
    } else if (m_view == View::MasterLeague) {
        league = kMasterLeague;
        group = 1;
    }

    m_ctrlView->DeleteAllItem();
    for (const CLumenLeagueClub& club : clubs) {
        m_ctrlView->add<OzmCtrlItemTQLeagueClub>(club.integer(eOzmMSGLumenLeagueClub::ClubID))
            .SetData(league, group, club);
    }
    // An empty reply still clears the table and changes the heading, so the message is what
    // explains the blank list.
    if (clubs.empty()) toast("noResult");
    showHeading(league, group);
}

void OzmPanelMatchTQLeague::showHeading(int league, int group) {
    std::string name = leagueAndGroup(league, group);
    // Another league than the club's own stands in red and without the group from leagueAndGroup.
    // The world league gets its group back in the next line, since it can have several, while the
    // master league is asked for group 1 only.
    if (m_view != View::OwnGroup) name = formatText("[FF0000]{0}[-]", localText("leaguename", league));
    if (m_view == View::WorldLeague) name += " " + localText("tqleague", "group", group);

    m_lblTitle->setText(seasonName(m_nYear, m_nRound) + "  " + name);
    m_sprBadge->setSprite(leagueBadge(league));
    m_lblRule->setText(localText("tqleague", ruleOf(league)));
}

void OzmPanelMatchTQLeague::OnClickTQLeagueDaily(int day) {
    // Only days that have been reached are requested, the same limit that enables the tabs.
    if (isPlaced() && day <= m_nDaily) OzmWebServer::inst().RequestTQLeagueClubList(m_nLeague, m_nGroup, day);
    m_view = View::OwnGroup;
    // Leaving the world league makes its next visit begin at group 1.
    m_worldGroupCur = 1;
}

void OzmPanelMatchTQLeague::OnClickTQLeagueMatch(int clubId) {
    // The lambda copies clubId because KickOff stores it and runs it only after the player has
    // answered the questions, long after this call has returned.
    KickOff::ask({eOzmMatchPointDecrement::LumenLeague, eOzmMatchConditionDecrement::LumenLeague},
                 [clubId] { OzmWebServer::inst().RequestTQLeagueMatchTeamInfo(clubId); });
}

void OzmPanelMatchTQLeague::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                            const CPlayerList& players) {
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::LumenLeague, stats, club, players);
}

void OzmPanelMatchTQLeague::OnClickMasterLeague() {
    OzmWebServer::inst().RequestTQLeagueOtherLeagueInfo(kMasterLeague, 1);
    m_view = View::MasterLeague;
    m_worldGroupCur = 1;
}

void OzmPanelMatchTQLeague::OnClickWorldLeague() {
    // Repeated taps walk through the groups and start over: with three groups they show 1, 2 and
    // 3, then the number 4 exceeds the maximum and becomes 1 again. The maximum is the count from
    // the latest world league reply.
    if (m_worldGroupCur > m_worldGroupMax) m_worldGroupCur = 1;
    OzmWebServer::inst().RequestTQLeagueOtherLeagueInfo(kWorldLeague, m_worldGroupCur);
    m_view = View::WorldLeague;
}

void OzmPanelMatchTQLeague::OnClickReward() {
    // m_nLeague is the club's own league even while another is on view, so the popup marks the
    // right row.
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRewardLeague>().SetPopup(m_nLeague);
}

void OzmPanelMatchTQLeague::OnClickPlayerRank() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRankPlayer>().SetPopup(eOzmMatchType::LumenLeague);
}

}  // namespace ozm
