/*
 * Registers the arcade screen, its rows and popups, and routes the server's arcade replies to the
 * screen. The replies form a loop: a collected reward requests the ladder again, and the new
 * ladder redraws the screen.
 */
#include "competitions/arcade/install.hpp"

#include "competitions/arcade/OzmCtrlAuto.hpp"
#include "competitions/arcade/OzmCtrlPopupAutorun.hpp"
#include "competitions/arcade/OzmPanelMatchArcade.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installArcade() {
    using Screen = OzmPanelMatchArcade;
    constexpr std::string_view kLayouts = "competitions/arcade";
    Layouts::current().registerClasses<OzmCtrlItemMatchArcade, OzmCtrlItemMatchArcadeMission>();
    OzmPanelManager::inst().add<Screen>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlPopupAutorun>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlAuto>(kLayouts);

    using enum eOzmMessage;
    ReplyRows& replies = OzmWebServer::inst().replies();
    // The reply's parameter carries the seconds left in the event, with 0 or less meaning that
    // none is running.
    replies.onSuccess(ArcadeInfo).toShown([](Screen& screen, const CArcadeList& list, const Reply& reply) {
        screen.SetArcadeData(reply.param(), list);
    });
    replies.onSuccess(ArcadeMissionList).toShown(&Screen::SetArcadeMission);
    // The follow-up brings the changed progress, which OnSuccessGetReward itself does not update.
    replies.onSuccess(ArcadeMissionComplete)
        .toShown([](Screen& screen, const Reply& reply) { screen.OnSuccessGetReward(reply.param()); })
        .followUp(&OzmWebServer::RequestArcadeInfo);
    replies.onSuccess(ArcadeMatchTeamInfo).toShown(&Screen::SetOpponentTeam);
    // Without auto-play the call returns at once, so items used by hand have no effect here.
    replies.onSuccess(UsingMatchPoints, UsingConditions).toShown(&Screen::RestartAutoMatch);
}

}  // namespace ozm
