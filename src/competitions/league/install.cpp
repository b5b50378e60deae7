/*
 * Wires the league into the program with a single call. Row classes go to the layouts, the screen
 * and popups go to their managers, and each successful server reply is bound to the method that
 * takes its records.
 */
#include "competitions/league/install.hpp"

#include "competitions/league/LeaguePopups.hpp"
#include "competitions/league/OzmCtrlItemTQLeagueClub.hpp"
#include "competitions/league/OzmPanelMatchTQLeague.hpp"
#include "competitions/seasons/OzmCtrlPopupRankPlayer.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installLeague() {
    using Screen = OzmPanelMatchTQLeague;
    Layouts::current().registerClasses<OzmCtrlItemTQLeagueClub, OzmCtrlItemPlayerRank>();
    OzmPanelManager::inst().add<Screen>("competitions/league");
    OzmCtrlManager::inst().add<OzmCtrlPopupRewardLeague>("competitions/league");
    OzmCtrlManager::inst().add<OzmCtrlPopupTQLeagueResult>("competitions/league");
    OzmCtrlManager::inst().add<OzmCtrlPopupRankPlayer>("competitions/seasons");

    using enum eOzmMessage;
    ReplyRows& replies = OzmWebServer::inst().replies();
    replies.onSuccess(TQLeagueInfo).toShown(&Screen::SetLumenLeagueInfo);
    replies.onSuccess(TQLeagueClubList).toShown([](Screen& screen, const CLumenLeagueClubList& clubs) {
        // The own group's list brings no group count, so 0 goes in its place.
        screen.SetTQLeagueClubList(clubs, 0);
    });
    // Only another league's table says how many groups that league has.
    replies.onSuccess(TQLeagueOtherLeagueInfo)
        .toShown([](Screen& screen, const CLumenLeagueClubList& clubs, const Reply& reply) {
            screen.SetTQLeagueClubList(clubs, reply.param());
        });
    replies.onSuccess(TQLeagueMatchTeamInfo).toShown(&Screen::SetOpponentTeam);
    // Bound with `to` where the rows above use `toShown`: the popup need not be open yet, as
    // OnSetList opens it when the list arrives.
    replies.onSuccess(TQLeaguePlayerRecordList).to(&OzmCtrlPopupRankPlayer::OnSetList);
}

}  // namespace ozm
