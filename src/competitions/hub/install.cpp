/*
 * Registers the hub's panel and popups with their managers and ties server replies to them. The
 * event reply feeds the marks of the hub, and the two opponent searches report to the search
 * popup.
 */
#include "competitions/hub/install.hpp"

#include "competitions/hub/OzmCtrlPopupCheckMacro.hpp"
#include "competitions/hub/OzmPanelMatch.hpp"
#include "competitions/hub/OzmPopupFindOpponent.hpp"
#include "competitions/seasons/RewardTablesPopup.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installMatchHub() {
    Layouts::current().registerClasses<OzmCtrlItemLeagueList>();
    OzmPanelManager::inst().add<OzmPanelMatch>("competitions/hub");
    OzmCtrlManager::inst().add<OzmCtrlPopupCheckMacro>("competitions/hub");
    OzmCtrlManager::inst().add<OzmPopupFindOpponent>("competitions/hub");

    using enum eOzmMessage;
    ReplyRows& replies = OzmWebServer::inst().replies();
    replies.onSuccess(EventMatchCool).to(&OzmPanelMatch::setEvents);
    // Results and server faults are separate rows with the same receiver, so that the search ends
    // in both cases and the popup does not keep counting.
    replies.onAnyResult(LeagueMatchTeamSearch, InfinityMatchTeamInfo)
        .toShown(&OzmPopupFindOpponent::OnSuccessFindOpponent);
    replies.onServerFault(LeagueMatchTeamSearch, InfinityMatchTeamInfo)
        .toShown(&OzmPopupFindOpponent::OnSuccessFindOpponent);
}

}  // namespace ozm
