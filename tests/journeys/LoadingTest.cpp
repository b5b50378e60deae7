#include "harness/Journey.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

TEST_F(Journey, TheLoadingOverlayCoversTheScreenAndTakesTheBackKey) {
    start();
    OzmCtrlLoading& overlay = OzmCtrlManager::GetCtrl<OzmCtrlLoading>();
    overlay.LoadingOpen(eOzmMessage::MyClubData);
    waitFor("The server is slow to answer");
    shot(eCtrl::Loading);

    key(Key::Escape);
    EXPECT_FALSE(OzmCtrlManager::IsActivePopup());
    overlay.LoadingClose(eOzmMessage::MyClubData);
    EXPECT_FALSE(shows("sprLoading"));
}

}  // namespace
}  // namespace ozm
