#include "app/home/install.hpp"

#include "app/home/OzmCtrlStateBar.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

void installHome() {
    OzmCtrlManager::inst().add<OzmCtrlStateBar>("app/home");
}

}  // namespace ozm
