/*
 * Adds the live squad popup to the control manager with "live".
 */
#include "live/squad/install.hpp"

#include "live/squad/OzmCtrlPopupLiveSquad.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

void installLiveSquad() {
    OzmCtrlManager::inst().add<OzmCtrlPopupLiveSquad>("live");
}

}  // namespace ozm
