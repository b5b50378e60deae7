/*
 * Logs the player in, by one of three ways chosen in onEnable: linking a guest to a Google
 * account, a first start that asks for the language, or a repeat of the last log-in as the log-in
 * file tells it. The guest, Google and account ways each send a request and then wait in a routine
 * for the answer. Success shows only in another screen taking over, so still being here after the
 * answer counts as failure. The guest flag in OzmAndroidManager is shared by all of them and
 * decides what is written to the file.
 */
#include "app/account/OzmPanelLogin.hpp"

#include <algorithm>

#include "app/account/OzmCtrlPopupLanguage.hpp"
#include "app/account/OzmCtrlPopupSignup.hpp"
#include "foundation/files/OzmFile.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmClubManager.hpp"
#include "services/FirebaseManager.hpp"
#include "services/LoginFile.hpp"
#include "services/OzmAndroidManager.hpp"
#include "services/OzmGPGSManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLogTag = "OzmPanelLogin";
/// In the data folder: one "account,password" a line.
constexpr std::string_view kDeveloperAccountsFile = "DeveloperAccounts.txt";
/// What the platform gives for a user it cannot name. All such users would share one club.
constexpr std::string_view kUnidentifiedUser = "Unavailable Player Identification";
constexpr int kBadCharacterMessage = 1;

// The first field of the log-in file. The other editions write kinds that say nothing about guests.
constexpr int kGuestKind = 11;
// WriteFile puts a 1 in front of the guest flag, so flag 0 gives the 10 listed here and flag 1
// gives 11, the guest kind.
constexpr int kPlatformKinds[] = {1, 10};
constexpr int kOtherEditionKinds[] = {2, 20, 21, 3, 30, 31};

bool isAmong(const auto& kinds, int kind) {
    return std::ranges::count(kinds, kind) > 0;
}

bool isCurrentScreen() {
    return OzmPanelManager::IsVaildPanel(eOzmPanel::Login);
}

// Looks before it waits a frame, so callers must send their request first.
Routine untilAnswered() {
    while (!OzmWebServer::inst().IsValidRequest()) co_await nextFrame();
}

bool isFilled(const std::string& text, const std::string& name) {
    if (text.empty()) Utils::Log(kLogTag, name + " is null");
    return !text.empty();
}

// An empty text passes, as there is no character to object to, which is why OnClickNewAccount asks
// isFilled first.
bool isLettersAndDigits(const std::string& text) {
    // Read as unsigned char so that a byte of a UTF-8 letter, such as 0xED, counts as 237 and not
    // as a negative number.
    const bool isValid = std::ranges::all_of(
        text, [](unsigned char c) { return OzmGlobal::IsEnglish(c) || OzmGlobal::IsNumeric(c); });
    if (!isValid) toast(kBadCharacterMessage);
    return isValid;
}

}  // namespace

OzmPanelLogin::OzmPanelLogin() {
    m_BGM = eOzmBGM::LOGIN;
    on("OnClickGuestLogin", &OzmPanelLogin::OnClickGuestLogin);
    on("OnClickGoogleLogin", &OzmPanelLogin::OnClickGoogleLogin);
    on("OnClickAppleLogin", &OzmPanelLogin::OnClickAppleLogin);
    on("OnClickKakaoLogin", &OzmPanelLogin::OnClickKakaoLogin);
    on("OnGoogleAuth", &OzmPanelLogin::OnGoogleAuth);
    on("OnClickLogin", &OzmPanelLogin::OnClickLogin);
    on("OnClickNewAccount", &OzmPanelLogin::OnClickNewAccount);
    on("OnChangeAccountList", &OzmPanelLogin::OnChangeAccountList);
    on("OnSelectServer", &OzmPanelLogin::OnSelectServer);
}

void OzmPanelLogin::awake() {
    m_lblVersion->setText(OzmWebServer::GetBundleVersion());
    const bool isDeveloper = OzmDataManager::inst().bIsDeveloperRun;
    m_trmDeveloper->setActive(isDeveloper);
    if (isDeveloper) readDeveloperAccounts();
}

void OzmPanelLogin::onEnable() {
    Utils::Log(kLogTag, "Login Enable");
    OzmAndroidManager::inst().CallActivity("Login");

    const std::string lastLogin = OzmFile::Read(kLoginFile).value_or("");
    // Linking goes before the saved log-in: the file of a guest would otherwise log the same guest
    // in again and the link would never be made.
    if (m_bGuestChangeLogin) {
        showButtons(Main);
        OnClickGoogleLogin();
    } else if (lastLogin.empty()) {
        startRoutine("BeginStep", BeginStep());
    } else {
        resumeLogin(lastLogin);
    }
    OzmPanel::onEnable();
}

Routine OzmPanelLogin::BeginStep() {
    // Makes SetLoginDialog stop after showing the buttons, and spares a new player the second
    // request in UpdateGuestLogin. It stays set for as long as this panel exists.
    bFirstLogin = true;
    showButtons(Welcome);
    auto& languages = OzmCtrlManager::GetCtrl<OzmCtrlPopupLanguage>();
    languages.open();
    while (!languages.IsChanged()) {
        if (!languages.isActive()) languages.open();  // The back key hides it without a choice.
        co_await nextFrame();
    }

    if (languages.GetSelected() == toInt(eDataString::KOR)) {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupSignup>().SetPopup();
    } else {
        SetLoginDialog();
    }
}

void OzmPanelLogin::resumeLogin(const std::string& line) {
    const std::vector<std::string> fields = split(line, ',');
    const std::optional<int> kind = parseInt(fields[0]);
    // A guess at what a damaged file said could lead the player away from their club.
    if (!kind) return showButtons(Main);

    // Kind 11 sets the guest flag, 1 and 10 clear it, and a kind such as 20 leaves it as it was.
    // SetLoginDialog below reads the flag to choose the way in.
    if (!isAmong(kOtherEditionKinds, *kind)) OzmAndroidManager::inst().SetGuestLogin(kind == kGuestKind);
    // A kind on none of the lists is taken to be followed by an account and a password. Either may
    // be missing, so the number of fields is checked before each is read.
    if (kind != kGuestKind && !isAmong(kPlatformKinds, *kind) && !isAmong(kOtherEditionKinds, *kind)) {
        if (fields.size() > 1) m_inpAccount->setText(fields[1]);
        if (fields.size() > 2) m_inpPassword->setText(fields[2]);
    }
    SetLoginDialog();
}

void OzmPanelLogin::SetLoginDialog() {
    showButtons(Main);
    // On a first start there is no last way to repeat, so the player must press a button.
    if (bFirstLogin) return;
    if (OzmAndroidManager::inst().GetGuestLogin()) {
        OnClickGuestLogin();
    } else {
        OnClickGoogleLogin();
    }
}

void OzmPanelLogin::showButtons(Buttons buttons) {
    for (const Handle<SceneObject>& root : m_trmLogin) root->setActive(false);
    m_trmLogin[buttons]->setActive(true);
}

void OzmPanelLogin::OnClickGuestLogin() {
    if (!isCurrentScreen()) return;
    // Hidden while the log-in runs, so that a second tap cannot start another. showFailure brings
    // the buttons back.
    m_trmLogin[Main]->setActive(false);
    startRoutine("UpdateGuestLogin", UpdateGuestLogin());
}

// Waits for the device's identifier, asks the server for the guest's club, and asks once more if a
// returning player seems to have none. The request carries the identifier as the guest's identity,
// so it cannot go out while that is empty.
Routine OzmPanelLogin::UpdateGuestLogin() {
    OzmAndroidManager& device = OzmAndroidManager::inst();
    OzmClubManager& club = OzmClubManager::inst();
    OzmWebServer& server = OzmWebServer::inst();
    while (device.GetUUID().empty()) co_await nextFrame();

    device.SetGuestLogin(1);
    server.RequestGuestLogin(device.GetUUID());
    co_await untilAnswered();
    if (!bFirstLogin && club.m_iGuestClubID == 0) {
        // Somebody who has played before should have a club, so make sure before founding another.
        club.m_iGuestClubID = OzmClubManager::kNoGuestReply;
        server.RequestGuestLogin(device.GetUUID());
        co_await untilAnswered();
    }

    // If the marker set before the second request is still there, no club id has come, and neither
    // the account nor the file is touched. An id of 0 passes, so a guest without a club is
    // remembered too.
    if (club.m_iGuestClubID != OzmClubManager::kNoGuestReply) {
        server.SetAccount(club.m_szGuestAccount);
        club.SetMyClubID(club.m_iGuestClubID);
        WriteFile();
    }
    co_await awaitOutcome();
}

// Only begins the sign-in. The log-in goes on in OnGoogleAuth, which is given the result.
void OzmPanelLogin::signIn(Buttons buttons) {
    if (!isCurrentScreen()) return;
    m_trmLogin[buttons]->setActive(false);
    OzmGPGSManager::inst().SignIn();
}

void OzmPanelLogin::OnGoogleAuth(bool result) {
    Utils::Log(kLogTag, result ? "OnGoogleAuth: true" : "OnGoogleAuth: false");
    if (!isCurrentScreen()) return;
    // Reads and clears the flag in one step, so a refused sign-in also ends the linking. Only a
    // user without an identity gets the flag back, since the buttons shown then lead to another
    // try at the same link.
    const bool isLinking = std::exchange(m_bGuestChangeLogin, false);
    if (!result) return showFailure();

    const std::string user = OzmGPGSManager::inst().GetUserID();
    if (user == kUnidentifiedUser) {
        OzmCtrlManager::ActiveMessage("Check your Game Center account.");
        m_bGuestChangeLogin = isLinking;
        m_trmLogin[SecondPlatform]->setActive(true);
    } else if (isLinking) {
        OzmWebServer::inst().RequestGuestChangeGoogleLogin(user, OzmAndroidManager::inst().GetUUID());
        startRoutine(awaitOutcome());
    } else {
        OzmWebServer::inst().RequestGoogleLogin(user);
        expectAccountLogin();
    }
}

// Called for the server's success reply only. Until then the flag and the file still say guest, so
// a refused link leaves the way the guest logs in unchanged.
void OzmPanelLogin::onGuestLinked() {
    OzmAndroidManager::inst().SetGuestLogin(0);
    WriteFile();
}

void OzmPanelLogin::OnClickLogin() {
    const std::string account = m_inpAccount->text();
    const std::string password = m_inpPassword->text();
    if (!isCurrentScreen() || !isFilled(account, "Account") || !isFilled(password, "Password")) return;
    OzmWebServer::inst().RequestLogin(account, password);
    expectAccountLogin();
}

void OzmPanelLogin::OnClickNewAccount() {
    const std::string account = m_inpAccount->text();
    const std::string password = m_inpPassword->text();
    if (!isFilled(account, "Account") || !isLettersAndDigits(account)) return;
    if (!isFilled(password, "Password") || !isLettersAndDigits(password)) return;
    OzmWebServer::inst().RequestNewAccount(account, password);
    expectAccountLogin();
}

void OzmPanelLogin::OnSelectServer(OzmWebServer::eServer server) {
    // Must come before OnClickLogin, which sends the typed account and password at once.
    OzmWebServer::inst().SelectServer(server);
    OnClickLogin();
}

void OzmPanelLogin::OnChangeAccountList(int index) {
    if (!m_bInit) return;
    // One index serves both lists because readDeveloperAccounts fills them in pairs. An index out
    // of range throws.
    m_inpAccount->setText(m_accountList->items().at(index));
    m_inpPassword->setText(m_passwords.at(index));
}

void OzmPanelLogin::readDeveloperAccounts() {
    std::vector<std::string> accounts;
    const std::string lines = readFile(OzmFile::GetPathForDocumentsFile(kDeveloperAccountsFile)).value_or("");
    for (const std::string& line : split(lines, '\n')) {
        const std::vector<std::string> fields = split(trim(line), ',');
        // Skips blank lines and lines such as "a,b,c", so each account that is kept has its
        // password at the same index.
        if (fields.size() != 2) continue;
        accounts.push_back(fields[0]);
        m_passwords.push_back(fields[1]);
    }
    // A missing file reads as empty text and gives no accounts, and then the list is hidden.
    m_accountList->setActive(!accounts.empty());
    m_accountList->setItems(std::move(accounts));
}

void OzmPanelLogin::expectAccountLogin() {
    // Cleared before WriteFile, which stores the flag. The other way round, a player who was a
    // guest before would be saved as kind 11 again.
    OzmAndroidManager::inst().SetGuestLogin(0);
    WriteFile();
    startRoutine(awaitOutcome());
}

/// A log-in that succeeds leads to another screen, so one that ends here has failed, for whatever reason.
Routine OzmPanelLogin::awaitOutcome() {
    co_await untilAnswered();
    if (isCurrentScreen()) showFailure();
}

void OzmPanelLogin::showFailure() {
    // Done before the early return below, so that the player can try again after a server notice
    // as well.
    showButtons(Main);
    // A notice of the server's says more, and must stay.
    if (OzmCtrlManager::IsActivePopup()) return;
    OzmCtrlManager::ActivePopup(0, nullptr, ePopupType::Warning, localText("popupMsg", "loginFail"));
}

// Writes the line that resumeLogin reads on the next start. The account "club7" gives "10,club7,",
// and a guest with an empty account field gives "11,,". The password is not stored.
void OzmPanelLogin::WriteFile() {
    OzmFile::Write(kLoginFile,
                   formatText("1{0},{1},", OzmAndroidManager::inst().GetGuestLogin(), m_inpAccount->text()));
    FirebaseManager::AnalyticsEvent(FirebaseManager::kEventLogin);
}

}  // namespace ozm
