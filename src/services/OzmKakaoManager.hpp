#pragma once

#include <string>

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// The bridge to Kakao. It turns the platform's answers, which are messages with one text, into toasts,
/// requests and changes of screen.
class OzmKakaoManager : public Singleton<OzmKakaoManager> {
public:
    OzmKakaoManager();

    /// This edition has no Kakao log-in, so these four ask nothing of the platform.
    void ClickLogin() {}
    void Login() {}
    void SignOut() {}
    void InviteMessage(const std::string& /*userUUID*/) {}

    void Logout();
    /// The friend screen gets the list's JSON text as "SetKakaoFriendList", or "OnKakaoFriendListFailed".
    void FriendsList(int listType, int offset, int limit);
    void InviteKakaoLink();

    const std::string& GetUserID() const { return m_szUserID; }
    const std::string& GetServiceUserID() const { return m_szServiceUserID; }
    bool GetAutoLogin() const { return m_bAutoLogin; }

private:
    void KakaoLogin(const std::string& json);
    void KakaoRelogin();
    void KakaoLogout();
    void KakaoSignOut(const std::string& code);
    void KakaoFriendsList(const std::string& json);
    void KakaoInviteMessage(const std::string& code);
    void KakaoLink(const std::string& code);

    bool m_bAutoLogin = true;
    std::string m_szUserID;
    std::string m_szServiceUserID;
};

}  // namespace ozm
