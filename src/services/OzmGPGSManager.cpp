/*
 * Signs the player in and out of Google Play Games and reports the result to the log-in screen.
 * Both paths of SignIn end in answerSignIn, which also stores the user name in the web server's
 * device record.
 */
#include "services/OzmGPGSManager.hpp"

#include "foundation/files/OzmFile.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmWebServer.hpp"
#include "services/LoginFile.hpp"
#include "services/phone/PlayGames.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void OzmGPGSManager::SignIn() {
    PlayGames& platform = scene().service<PlayGames>();
    // A user who is already signed in is answered before SignIn returns, so callers must be ready
    // for that.
    if (platform.isAuthenticated()) return answerSignIn(true);
    platform.authenticate([this](bool success) { answerSignIn(success); });
}

void OzmGPGSManager::answerSignIn(bool success) {
    Utils::Log(object().name(), success ? "SignIn: True" : "SignIn: False");
    OzmWebServer::inst().m_device.userName = GetUserName();
    // The log-in screen may be absent, in which case the answer is dropped.
    if (OzmPanel* login = OzmPanelManager::GetPanel(eOzmPanel::Login))
        login->receive("OnGoogleAuth", success);
}

void OzmGPGSManager::SignOut() {
    scene().service<PlayGames>().signOut();
    OzmWebServer::inst().m_device.userName.clear();
    // The remembered log-in is overwritten before the screen changes, so the log-in screen cannot
    // open on the old record.
    OzmFile::Write(kLoginFile, "");
    OzmPanelManager::SetCurPanel(eOzmPanel::Login);
}

std::string OzmGPGSManager::GetUserID() const {
    return scene().service<PlayGames>().userId();
}

std::string OzmGPGSManager::GetUserName() const {
    return scene().service<PlayGames>().userName();
}

}  // namespace ozm
