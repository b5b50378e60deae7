/*
 * Declares a line of the league table, whose handles are bound by name to the parts of its layout.
 * SetData is the one entry point and passes what it reads to the two private helpers.
 */
#pragma once

#include <vector>

#include "foundation/rules/SeasonRules.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// One line of a league table: a club's results, its way up or down, and the day's match against it.
class OzmCtrlItemTQLeagueClub : public OzmCtrl {
public:
    // The league and group serve only the prospect; the other columns come from the club's record.
    void SetData(int nLeagueID, int nGroupID, const CLumenLeagueClub& club);

private:
    void showMatchState(LeagueMatchState state);
    // Shows a trophy or an arrow, but never both.
    void showProspect(int league, int group, int rank);

    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Label> m_lblRank = part("lblRank");
    Handle<Label> m_lblClubName = part("lblClubName");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Label> m_lblWin = part("lblWin");
    Handle<Label> m_lblDraw = part("lblDraw");
    Handle<Label> m_lblLose = part("lblLose");
    Handle<Label> m_lblGoals = part("lblGoals");
    Handle<Label> m_lblLost = part("lblLost");
    Handle<Label> m_lblScore = part("lblScore");
    Handle<Label> m_lblMatchState = part("lblMatchState");
    Handle<Widget> m_sprCheckMark = part("sprCheckMark");
    Handle<SceneObject> m_btnMatch = part("btnMatch");
    Handle<SceneObject> m_sprWin = part("sprWin");
    /// Up, stay and down.
    std::vector<Handle<SceneObject>> m_trmArraw = parts("arrow");
    // The first entry belongs to rank 1, and their number decides how many ranks of the master
    // league get a trophy.
    std::vector<Handle<SceneObject>> m_trmTropy = parts("trophy");
};

}  // namespace ozm
