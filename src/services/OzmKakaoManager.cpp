/*
 * Handles the answers of the Kakao platform and passes its outgoing calls to the Android activity.
 * Answers arrive as named messages bound in the constructor; each carries a result code or JSON
 * text, and leads to a server request, a toast or message, or a notice to the log-in or friend
 * screen. The user IDs and the auto log-in flag are the only state kept between them.
 */
#include "services/OzmKakaoManager.hpp"

#include "foundation/files/OzmFile.hpp"
#include "foundation/tables/BuildSettings.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/OzmWebServer.hpp"
#include "services/LoginFile.hpp"
#include "services/OzmAndroidManager.hpp"
#include "services/PlatformAnswer.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

// Codes are compared as text, so "00" would not count as success.
constexpr std::string_view kSuccess = "0";
constexpr std::string_view kListUnavailable = "-777";

// Drops the message when the screen does not exist, so callers need not check.
void tell(eOzmPanel screen, std::string_view message, const MessageValue& value = {}) {
    if (OzmPanel* panel = OzmPanelManager::GetPanel(screen)) panel->receive(message, value);
}

}  // namespace

OzmKakaoManager::OzmKakaoManager() {
    on("KakaoLogin", &OzmKakaoManager::KakaoLogin);
    on("KakaoRelogin", &OzmKakaoManager::KakaoRelogin);
    on("KakaoLogout", &OzmKakaoManager::KakaoLogout);
    on("KakaoSignOut", &OzmKakaoManager::KakaoSignOut);
    on("KakaoFriendsList", &OzmKakaoManager::KakaoFriendsList);
    on("KakaoInviteMessage", &OzmKakaoManager::KakaoInviteMessage);
    on("KakaoLink", &OzmKakaoManager::KakaoLink);
}

void OzmKakaoManager::Logout() {
    OzmFile::Write(kLoginFile, "");
}

void OzmKakaoManager::FriendsList(int listType, int offset, int limit) {
    // The numbers travel as text and are told apart by position: list type 1, offset 20 and limit
    // 10 become "1", "20", "10".
    OzmAndroidManager::inst().CallActivity(
        "FriendsList", {std::to_string(listType), std::to_string(offset), std::to_string(limit)});
}

void OzmKakaoManager::InviteKakaoLink() {
    OzmAndroidManager::inst().CallActivity(
        "InviteKakaoLink", {localText("kakaolink", "content"), localText("kakaolink", "button"),
                            BuildSettings::shared().kakaoLinkTemplate});
}

void OzmKakaoManager::KakaoLogin(const std::string& json) {
    std::optional<PlatformAnswer> answer = parsePlatformAnswer(json);
    if (!answer) return;
    PlatformAnswer& members = *answer;
    if (members["Success"] != kSuccess) {
        // The code comes from outside and is shown in a text that understands markup, so it is
        // escaped first.
        return OzmCtrlManager::ActiveMessage("KakaoLogin Failed: " + escapeMarkup(members["ErrorCode"]));
    }
    // Both IDs are stored before the log-in screen is told, so that it can read them while
    // handling the message.
    m_szUserID = members["UserID"];
    m_szServiceUserID = members["ServiceUserID"];
    tell(eOzmPanel::Login, "OnKakaoAuth", true);
}

void OzmKakaoManager::KakaoRelogin() {
    tell(eOzmPanel::Login, "OnKakaoAuth", false);
    // Nothing in this class sets the flag again, so auto log-in stays off for the life of this
    // object. The screen is told first and still sees the old value while it handles that message.
    m_bAutoLogin = false;
}

void OzmKakaoManager::KakaoLogout() {
    // Resets the log-in state and the remembered log-in before the log-in screen is brought up.
    KakaoRelogin();
    Logout();
    OzmPanelManager::SetCurPanel(eOzmPanel::Login);
}

void OzmKakaoManager::KakaoSignOut(const std::string& code) {
    if (code == kSuccess) {
        // The account's deletion is requested only once the platform has reported success.
        // Whatever the code, the log-in state is reset afterwards.
        OzmWebServer::inst().RequestDeleteAccount();
    } else {
        OzmCtrlManager::ActiveMessage("KakaoSignOut Failed: " + escapeMarkup(code));
    }
    KakaoRelogin();
}

void OzmKakaoManager::KakaoFriendsList(const std::string& json) {
    std::optional<PlatformAnswer> answer = parsePlatformAnswer(json);
    if (!answer) return;
    PlatformAnswer& members = *answer;
    // The screen gets the original JSON text, not the parsed members; parsing here serves only to
    // read the result.
    if (members["Success"] == kSuccess) return tell(eOzmPanel::Friend, "SetKakaoFriendList", json);

    toast(members["ErrorCode"] == kListUnavailable ? "kakaoListFailed" : "kakaoNotLogin");
    // A failed list closes the loading overlay here, before the friend screen hears of the
    // failure.
    OzmCtrlManager::GetCtrl<OzmCtrlLoading>().LoadingCloseForce();
    tell(eOzmPanel::Friend, "OnKakaoFriendListFailed");
}

void OzmKakaoManager::KakaoInviteMessage(const std::string& code) {
    if (code == kSuccess) {
        OzmWebServer::inst().RequestFriendInvitation();
        toast("kakaoInviteSuccess");
    } else if (code == "-530" || code == "-531" || code == "-532" || code == "-504") {
        // Leaves out the minus sign to form the text's key: "-530" gives "kakaoErr_530". A code
        // added to this test needs a text with such a key.
        toast("kakaoErr_" + code.substr(1));
    } else {
        toast("kakaoErrCommon", escapeMarkup(code));
    }
}

void OzmKakaoManager::KakaoLink(const std::string& code) {
    // Compares the code as a number, unlike the other handlers. A failure is only logged, and the
    // player sees no toast.
    if (parseInt(code) == 0) {
        OzmWebServer::inst().RequestFriendInvitation();
    } else {
        Utils::Log(object().name(), "KakaoLink Failed");
    }
}

}  // namespace ozm
