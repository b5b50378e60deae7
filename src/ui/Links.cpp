/*
 * Sends the player to the store address in the build settings through the Application service, or
 * to the community page in the OzmCtrlWebView control.
 */
#include "ui/Links.hpp"

#include "foundation/tables/BuildSettings.hpp"
#include "platform/device/Application.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/web/OzmCtrlWebView.hpp"

namespace ozm::OzmGlobal {

void GoMarket() {
    Scene::current().service<Application>().openAddress(BuildSettings::shared().storeURL);
}

void GoCummunity() {
    OzmCtrlManager::GetCtrl<OzmCtrlWebView>().OpenWebView(eWebViewType::Community, 0);
}

}  // namespace ozm::OzmGlobal
