/*
 * Makes the squad's parts known to the rest of the program: its widget and classes to the scene's
 * layouts, its panel and popup to their managers, and its replies to the web server.
 */
#include "squad/install.hpp"

#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/card/OzmCtrlPlayerList.hpp"
#include "squad/replies.hpp"
#include "squad/screen/OzmCtrlPopupSquadList.hpp"
#include "squad/screen/OzmPanelSquad.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installSquad(Scene& scene) {
    Layouts& layouts = scene.service<Layouts>();
    layouts.registerWidget<Portrait>("portrait");
    layouts.registerClasses<OzmCtrlCard, OzmCtrlPlayerList, OzmCtrlItemSquad>();
    layouts.registerClasses<OzmCtrlField, OzmCtrlFieldItem, OzmCtrlFieldItemFormation, OzmCtrlSquad>();
    // The result is dropped, so only what inst() itself does counts here.
    OzmCardManager::inst();
    OzmPanelManager::inst().add<OzmPanelSquad>("squad");
    OzmCtrlManager::inst().add<OzmCtrlPopupSquadList>("squad");
    addSquadReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
