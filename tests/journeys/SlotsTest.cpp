#include "harness/Journey.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using Slots = Journey;

// Slots are built on first use, so a fault in a rarely opened layout would otherwise wait for a player.
TEST_F(Slots, EveryInstalledScreenAndControlCanBeBuilt) {
    waitUntil([&] { return !scene().findAll<OzmCtrlManager>().empty(); });
    for (int id = 0; id < toInt(eOzmPanel::Count); ++id) {
        EXPECT_NO_THROW(OzmPanelManager::GetPanel(static_cast<eOzmPanel>(id)));
    }
    for (int id = 0; id < toInt(eCtrl::Num); ++id)
        EXPECT_NO_THROW(OzmCtrlManager::GetCtrl(static_cast<eCtrl>(id)));
}

}  // namespace
}  // namespace ozm
