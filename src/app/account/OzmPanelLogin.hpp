#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/Widgets.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The first screen. It logs in as last time, or lets the player choose: guest, Google or, for developers,
/// an account with a password.
class OzmPanelLogin : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Login;

    OzmPanelLogin();

    /// Shows the main buttons and, unless this is a first start, logs in as last time.
    void SetLoginDialog();
    /// Makes the next visit hand the guest's club to a Google account.
    void SetGusetChangeLogin(bool isLinking) { m_bGuestChangeLogin = isLinking; }
    /// The server has handed the guest's club to the Google account.
    void onGuestLinked();

    void awake() override;
    void onEnable() override;

private:
    enum Buttons { Welcome, Main, Kakao, SecondPlatform };

    Routine BeginStep();
    void resumeLogin(const std::string& line);
    void showButtons(Buttons buttons);

    void OnClickGuestLogin();
    Routine UpdateGuestLogin();
    void OnClickGoogleLogin() { signIn(Main); }
    void OnClickAppleLogin() { signIn(SecondPlatform); }
    void OnClickKakaoLogin() { m_trmLogin[Kakao]->setActive(false); }
    void signIn(Buttons buttons);
    void OnGoogleAuth(bool result);

    void OnClickLogin();
    void OnClickNewAccount();
    void OnChangeAccountList(int index);
    void OnSelectServer(OzmWebServer::eServer server);
    void readDeveloperAccounts();

    /// Remembers a log-in that is not the guest's, and waits for its outcome.
    void expectAccountLogin();
    Routine awaitOutcome();
    void showFailure();
    void WriteFile();

    Handle<TextInput> m_inpAccount = part("inpAccount");
    Handle<TextInput> m_inpPassword = part("inpPassword");
    std::vector<Handle<SceneObject>> m_trmLogin = parts("login");
    Handle<SceneObject> m_trmDeveloper = part("developer");
    Handle<DropDown> m_accountList = part("accountList");
    Handle<Label> m_lblVersion = part("lblVersion");
    /// The passwords of the list's accounts.
    std::vector<std::string> m_passwords;
    bool m_bGuestChangeLogin = false;
    bool bFirstLogin = false;
};

}  // namespace ozm
