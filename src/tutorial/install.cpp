/*
 * Makes the tutorial known to the layouts and the control manager, and hands other managers
 * callbacks through which they reach it.
 */
#include "tutorial/install.hpp"

#include "services/OzmAdsManager.hpp"
#include "tutorial/OzmCtrlPopupTutorial.hpp"
#include "tutorial/OzmCtrlTutorial.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "tutorial/Spotlight.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installTutorial() {
    Layouts::current().registerClasses<OzmCtrlTutorial, Spotlight>();
    OzmCtrlManager::inst().add<OzmCtrlPopupTutorial>("tutorial");
    OzmPanelManager::inst().beginTutorial = [](int stage) {
        // The number is cast unchecked; one that has no row among the stages has no steps, and
        // BeginTutorial ignores it.
        OzmTutorialManager::inst().BeginTutorial(static_cast<eTutorialStage>(stage));
    };
    OzmAdsManager::inst().isBasicTutorialRunning = [] {
        return OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic);
    };
}

}  // namespace ozm
