/*
 * Shows the player's settings and passes changes on to the managers that own them. Volumes and the
 * push choice are also written to the option file as soon as they change. Linking, logging out and
 * deleting the account go through ask, which opens a popup whose handle is the Question, and
 * OnPopupOK acts on that number when the player agrees. Whether the player is a guest decides
 * which buttons show and which id is given.
 */
#include "app/settings/OzmPanelOption.hpp"

#include <algorithm>
#include <cctype>

#include "app/account/OzmCtrlPopupLanguage.hpp"
#include "app/account/OzmPanelLogin.hpp"
#include "club/events/OzmCtrlPopupDailyCheck.hpp"
#include "foundation/tables/BuildSettings.hpp"
#include "server/OzmClubManager.hpp"
#include "services/OzmAndroidManager.hpp"
#include "services/OzmGPGSManager.hpp"
#include "ui/Controls.hpp"
#include "ui/Links.hpp"
#include "ui/web/OzmCtrlWebView.hpp"
#include "widgets/openPopup.hpp"

namespace ozm {
namespace {

constexpr int kOptionOn = 1;
// The value saved and sent for wanted push messages; 0 is saved and sent for none.
constexpr int kPushWanted = 2;
constexpr int kIOS = 2;
// The number of a text in the serverMsg table.
constexpr int kInAssociationMessage = 130;
constexpr std::size_t kShownIdCharacters = 8;

bool isGuest() {
    return OzmAndroidManager::inst().GetGuestLogin() != 0;
}

const char* systemName() {
    return OzmWebServer::GetOS() == kIOS ? "iOS" : "Android";
}

// A build that is not live is QA whatever its address. For a live one the login address tells
// Korea from Global.
const char* serverName() {
    if (!OzmDataManager::inst().Build_IsLiveServer) return "QA";
    return OzmWebServer::inst().loginUrl() == BuildSettings::shared().kakaoURL ? "Korea" : "Global";
}

/// The whole id is enough to log in with, so a screenshot or a mail gets only its start.
std::string shortened(const std::string& id) {
    // An id of exactly 8 bytes stays whole; one of 9 loses its last and gets the ellipsis.
    return id.size() > kShownIdCharacters ? id.substr(0, kShownIdCharacters) + "…" : id;
}

/// 12345 is "1.2.345".
std::string withPoints(int versionCode) {
    std::string text = std::to_string(versionCode);
    // The later point goes in first, so that it does not shift the place of the other: 12345
    // becomes 12.345, then 1.2.345. Short codes get fewer points: 12 is 1.2, and 7 stays 7.
    if (text.size() > 2) text.insert(2, ".");
    if (text.size() > 1) text.insert(1, ".");
    return text;
}

void changeVolume(float saved, float volume, void (OzmAudioManager::*setVolume)(float)) {
    // An unchanged value stops here, so the option file is not written for nothing. Otherwise the
    // volume is set first and the file written after it.
    if (volume == saved) return;
    (OzmAudioManager::inst().*setVolume)(volume);
    OzmDataManager::inst().WriteOptionFile();
}

}  // namespace

// The names are plain strings, so the compiler does not check them against whatever sends them;
// renaming a method must leave its string alone.
OzmPanelOption::OzmPanelOption() {
    on("OnPopupOK", &OzmPanelOption::OnPopupOK);
    on("OnChangeSliderBGM", &OzmPanelOption::OnChangeSliderBGM);
    on("OnChangeSliderEffect", &OzmPanelOption::OnChangeSliderEffect);
    on("OnClickPushAlarm", &OzmPanelOption::OnClickPushAlarm);
    on("OnClickEcoMode", &OzmPanelOption::OnClickEcoMode);
    on("OnClickLanguage", &OzmPanelOption::OnClickLanguage);
    on("OnClickUpdate", &OzmPanelOption::OnClickUpdate);
    on("OnClickGoogleLink", &OzmPanelOption::OnClickGoogleLink);
    on("OnClickKakaoLink", &OzmPanelOption::OnClickKakaoLink);
    on("OnClickLogout", &OzmPanelOption::OnClickLogout);
    on("OnClickSecession", &OzmPanelOption::OnClickSecession);
    on("OnClickCoupon", &OzmPanelOption::OnClickCoupon);
    on("OnClickDailyCheck", &OzmPanelOption::OnClickDailyCheck);
    on("OnClickOpenEvent", &OzmPanelOption::OnClickOpenEvent);
    on("OnClickLinkEmail", &OzmPanelOption::OnClickLinkEmail);
}

void OzmPanelOption::onEnable() {
    OzmPanel::onEnable();
    // A guest has no account to log out of, so the link and logout parts are never on together.
    m_trmGoogleLink->setActive(isGuest());
    m_trmGoogleLogout->setActive(!isGuest());
}

void OzmPanelOption::OnUpdatePanel() {
    const sOptions& options = OzmDataManager::inst().options;
    // These two follow the language, which can change during the visit.
    showGameInfo();
    m_sprLanguage->setSprite(localText("flag", m_strLangList[toInt(options.m_eCurrentLang)].flagSprite));
    // The flag is cleared as it is read, so later updates leave the controls below as the player
    // has set them.
    if (!std::exchange(m_bInit, false)) return;

    m_sliderBGM->setValue(options.m_fVolumeBGM);
    m_sliderEffect->setValue(options.m_fVolumeEffect);
    // Any value other than 0 shows as on, not just the 2 that OnClickPushAlarm stores.
    m_pushOptions->show(options.m_iFCMRegister != 0);
    m_ecoOptions->show(OzmPanelManager::inst().m_IsEcoMode);
}

void OzmPanelOption::showGameInfo() {
    const int newest = OzmDataManager::inst().Build_UpdateVersion;
    const bool hasUpdate = OzmWebServer::GetVersionCode() < newest;
    m_btnUpdate->setActive(hasUpdate);

    // The newest version is added only when it differs from the installed one: with code 12344
    // installed and 12345 newest, the label is followed by 1.2.345 and the update button shows.
    const std::string latest = localText("label", "latest") + (hasUpdate ? " " + withPoints(newest) : "");
    const std::string version = formatText("{0} ({1})", OzmWebServer::GetBundleVersion(), latest);
    // A guest is known by the device manager's UUID, others by their user id.
    const std::string id =
        isGuest() ? OzmAndroidManager::inst().GetUUID() : OzmGPGSManager::inst().GetUserID();
    m_lblGameInfo->setText(formatText(" {0}: {1}\n {2}: {3}\n {4}: {5}\n {6}: {7}",
                                      localText("label", "gameVersion"), version, "OS", systemName(),
                                      localText("label", "gameServer"), serverName(),
                                      localText("label", "gameID"), shortened(id)));
}

void OzmPanelOption::OnChangeSliderBGM(float volume) {
    changeVolume(OzmDataManager::inst().options.m_fVolumeBGM, volume, &OzmAudioManager::SetVolumeBGM);
}

void OzmPanelOption::OnChangeSliderEffect(float volume) {
    changeVolume(OzmDataManager::inst().options.m_fVolumeEffect, volume, &OzmAudioManager::SetVolumeEffect);
}

void OzmPanelOption::OnClickPushAlarm(int option) {
    OzmDataManager& data = OzmDataManager::inst();
    // Option 1 means on; any other number counts as off.
    data.options.m_iFCMRegister = option == kOptionOn ? kPushWanted : 0;
    OzmWebServer::inst().RequestFCMRegister(data.options.m_iFCMRegister);
    data.WriteOptionFile();
}

void OzmPanelOption::OnClickEcoMode(int option) {
    // Kept in the panel manager rather than in the options, and no file is written here.
    OzmPanelManager::inst().m_IsEcoMode = option == kOptionOn;
}

void OzmPanelOption::OnClickLanguage() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupLanguage>().open();
}

void OzmPanelOption::OnClickUpdate() {
    OzmGlobal::GoMarket();
}

void OzmPanelOption::OnClickGoogleLink() {
    // Both link buttons ask the same question with a different text, so agreeing leads to the
    // login screen either way. For a player who is not a guest the click does nothing.
    if (isGuest()) ask(Question::Link, "googleLink");
}

void OzmPanelOption::OnClickKakaoLink() {
    if (isGuest()) ask(Question::Link, "kakaoLink");
}

void OzmPanelOption::OnClickLogout() {
    ask(Question::Logout, "logout");
}

void OzmPanelOption::OnClickSecession() {
    // A member of an association gets a message in place of the question, so the request to delete
    // the account cannot be reached from here until the association id is 0.
    if (OzmClubManager::inst().GetAssociationID() != 0) {
        OzmCtrlManager::ActiveMessage(localText("serverMsg", kInAssociationMessage));
    } else {
        ask(Question::Secession, "secession");
    }
}

void OzmPanelOption::ask(Question question, const char* popupText) {
    // The question's number travels as the popup's handle and comes back to this object in
    // OnPopupOK.
    OzmCtrlManager::ActivePopup(toInt(question), &object(), ePopupType::Confirm,
                                localText("popupMsg", popupText));
}

void OzmPanelOption::OnPopupOK(Question question) {
    switch (question) {
        case Question::Link:
            // Set before the screen changes, so that the login panel already has it when it
            // becomes the current one.
            OzmPanelManager::GetPanel<OzmPanelLogin>().SetGusetChangeLogin(true);
            return OzmPanelManager::SetCurPanel(eOzmPanel::Login);
        case Question::Logout: return OzmGPGSManager::inst().SignOut();
        case Question::Secession: return OzmWebServer::inst().RequestDeleteAccount();
    }
}

void OzmPanelOption::OnClickCoupon() {
    openPopup(eCtrl::PopupCoupon);
}

void OzmPanelOption::OnClickDailyCheck() {
    OzmClubManager& club = OzmClubManager::inst();
    // The popup is filled from the club copy; this click sends no request of its own.
    OzmCtrlManager::GetCtrl<OzmCtrlPopupDailyCheck>().SetPopup(club.IsDailyReward(), club.GetDailyCount());
}

void OzmPanelOption::OnClickOpenEvent() {
    OzmCtrlManager::GetCtrl<OzmCtrlWebView>().OpenWebView(eWebViewType::Event, 0);
}

void OzmPanelOption::OnClickLinkEmail() {
    const OzmClubManager& club = OzmClubManager::inst();
    std::string nation = club.GetClubNation();
    // The letters are taken as unsigned char because std::toupper is undefined for negative values
    // other than EOF. The text is a copy, so the club's own nation code keeps its case.
    std::ranges::transform(nation, nation.begin(), [](unsigned char letter) { return std::toupper(letter); });

    // For the nation kr, the part after the square brackets is (KR) followed directly by the
    // club's name.
    const std::string subject = formatText("[{0} {1}] ({2}){3}", localText("label", "inquirySubject"),
                                           OzmWebServer::GetBundleVersion(), nation, club.GetClubName());
    // The account is cut short here, so the club id beside it is what tells apart two accounts
    // that start alike.
    const std::string body = formatText("- Server: {0}\n- OS: {1}\n- ID:{2}({3})\n- {4}\n\n", serverName(),
                                        systemName(), shortened(OzmWebServer::inst().GetAccount()),
                                        club.m_nMyClubID, localText("label", "inquiryDetails"));
    OzmAndroidManager::inst().OpenGMail(OzmGlobal::GetMailAddress(), subject, body);
}

}  // namespace ozm
