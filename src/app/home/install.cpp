/*
 * Registers the home screen's component classes with the current layouts, adds the panel and the
 * currency bar to their managers, and connects the server's replies to the screen. The classes go
 * to whatever Layouts::current() is at the time of the call, so the right layouts must be current
 * by then.
 */
#include "app/home/install.hpp"

#include "app/home/OzmCtrlStateBar.hpp"
#include "app/home/OzmPanelHome.hpp"
#include "app/home/replies.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installHome() {
    Layouts& layouts = Layouts::current();
    layouts.registerClasses<OzmCtrlLevel, Showcase, OzmCtrlMenu, OzmCtrlContextMenu>();
    layouts.registerClasses<OzmCtrlDisplayTQLeagueInfo, OzmCtrlDisplayWorldRankingInfo,
                            OzmCtrlDisplayInfinityInfo, OzmCtrlDisplayTournamentInfo>();
    layouts.registerClasses<OzmCtrlHomeListItem, OzmCtrlNoticesItem, OzmCtrlEventBuff, OzmCtrlExchangeInfo,
                            OzmCtrlUsingItemInfo>();

    OzmPanelManager::inst().add<OzmPanelHome>("app/home");
    OzmCtrlManager::inst().add<OzmCtrlStateBar>("app/home");
    addHomeReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
