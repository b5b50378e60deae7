/*
 * Sets up the match feature in one pass: the classes that layouts can build, the panels and popups
 * under "live", then the handling of the match replies. It shows nothing itself. The reply rows
 * added last hand their records to the result popup and the reward panel registered before them.
 */
#include "live/install.hpp"

#include "live/broadcast/overlay/BroadcastScreen.hpp"
#include "live/replies.hpp"
#include "live/screens/OzmCtrlPopupLiveOption.hpp"
#include "live/screens/OzmCtrlPopupLiveResult.hpp"
#include "live/screens/OzmCtrlPopupScorer.hpp"
#include "live/screens/OzmPanelLive.hpp"
#include "live/screens/OzmPanelLivePrevious.hpp"
#include "live/screens/OzmPanelLiveReward.hpp"
#include "live/screens/ResultPages.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installLive() {
    registerBroadcastClasses();
    Layouts::current()
        .registerClasses<OzmCtrlGoalPlayer, OzmCtrlScore, OzmCtrlStatisticSlider, ResultExpPage,
                         ResultScorePage, StatisticFlash>();

    OzmPanelManager& screens = OzmPanelManager::inst();
    screens.add<OzmPanelLivePrevious>("live");
    screens.add<OzmPanelLive>("live");
    screens.add<OzmPanelLiveReward>("live");

    OzmCtrlManager& popups = OzmCtrlManager::inst();
    popups.add<OzmCtrlPopupLiveOption>("live");
    popups.add<OzmCtrlPopupLiveResult>("live");
    popups.add<OzmCtrlPopupScorer>("live");

    addMatchReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
