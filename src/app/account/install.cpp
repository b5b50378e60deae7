/*
 * Registers the account screens and popups with their managers and connects the server's replies
 * to them. Answers about a club name go to the founding screen, unless the rename popup is
 * showing. A deleted account clears the saved log-in and ends the game.
 */
#include "app/account/install.hpp"

#include "app/account/OzmCtrlPopupLanguage.hpp"
#include "app/account/OzmCtrlPopupSignup.hpp"
#include "app/account/OzmPanelCreateClub.hpp"
#include "app/account/OzmPanelLogin.hpp"
#include "app/account/OzmPlatform.hpp"
#include "app/settings/OzmPanelOption.hpp"
#include "foundation/files/OzmFile.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "services/LoginFile.hpp"

namespace ozm {
namespace {

/// The popup that renames a club checks names too, and has the answer while it is open.
OzmPanelCreateClub* foundingScreen() {
    return OzmCtrlManager::isShown(eCtrl::PopupChangeClubName)
               ? nullptr
               : &OzmPanelManager::GetPanel<OzmPanelCreateClub>();
}

void addReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(GuestChangeGoogleLogin).to(&OzmPanelLogin::onGuestLinked);
    replies.onSuccess(DuplicateClubName).run([](const Reply& reply) {
        // A parameter of 0 means that the name is free; any other value reaches the screen as
        // taken.
        if (auto* screen = foundingScreen()) screen->OnSuccessDuplicateClubName(reply.param() == 0);
    });
    replies.onFailure(DuplicateClubName).run([](const Reply& reply) {
        if (auto* screen = foundingScreen()) screen->ReceiveMessage(errorText(reply));
    });
    replies.onSuccess(DeleteAccount).run([] {
        // OzmPanelLogin::onEnable treats an empty file as no earlier log-in, so the next start
        // begins with the language choice.
        OzmFile::Write(kLoginFile, "");
        Scene::current().requestQuit();
    });
}

}  // namespace

// The Game constructor calls this after installServer and before startScenes, so the log-in screen
// is registered by the time the opening begins.
void installAccount() {
    Layouts::current().registerClasses<OzmPlatform>();
    OzmPanelManager::inst().add<OzmPanelLogin>("app");
    OzmPanelManager::inst().add<OzmPanelCreateClub>("app");
    OzmPanelManager::inst().add<OzmPanelOption>("app");
    OzmCtrlManager::inst().add<OzmCtrlPopupLanguage>("app");
    OzmCtrlManager::inst().add<OzmCtrlPopupSignup>("app");
    addReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
