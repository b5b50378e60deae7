#include "harness/ClubJourney.hpp"

#include <fstream>

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Strings.hpp"
#include "server/OzmWebServer.hpp"
#include "services/LoginFile.hpp"
#include "services/desktop/DesktopActivity.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

constexpr const char* kDeviceUuid = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
constexpr int kQuietFrames = 4;
constexpr eCtrl kOpeningPopups[] = {eCtrl::PopupDailyCheck, eCtrl::PopupTQLeagueResult,
                                    eCtrl::PopupLeagueResult, eCtrl::PopupInfinityResult, eCtrl::PopupMsg};

bool closeIfShown(eCtrl id) {
    OzmCtrl* popup = OzmCtrlManager::GetEnableCtrl(id);
    if (!popup) return false;
    popup->setActive(false);
    OzmCtrlManager::ReleaseCollider(popup->object());
    return true;
}

}  // namespace

void ClubJourney::SetUp() {
    std::ofstream(options.game.dataFolder / DesktopActivity::kUuidFile) << kDeviceUuid;
    std::ofstream(options.game.dataFolder / kLoginFile) << "11,,";
    waitForHome();
    if (!m_setup.playsTutorial) dismissPopups();
}

void ClubJourney::beforeFirstFrame() {
    if (m_clubId != 0) return;
    foundClub();
    prepareClub();
    OzmDataManager::inst().StageClear.fill(m_setup.playsTutorial ? 0 : 1);
    OzmDataManager::inst().WritTutorialFile();
}

void ClubJourney::foundClub() {
    const std::string account = replaceAll(kDeviceUuid, "-", "");
    local::WireClient founder(server().port());
    founder.plain(eOzmMessage::GuestLogin, {{"Account", account}, {"NetworkCountry", "gb"}});
    m_clubId = founder
                   .plain(eOzmMessage::CreateClub,
                          {{"Account", account}, {"ClubName", m_setup.name}, {"DeckSet", m_setup.deck}})
                   .integer(eOzmMSGCreateClub::ClubID);
}

void ClubJourney::give(int itemId, int count) {
    server().give(m_clubId, itemId, count);
    refreshClub();
}

void ClubJourney::setLevel(int level) {
    server().setLevel(m_clubId, level);
    refreshClub();
}

void ClubJourney::editClub(const std::function<void(local::Club&)>& change) {
    server().edit(m_clubId, change);
    refreshClub();
}

void ClubJourney::refreshClub() {
    waitForReplies();
    OzmWebServer::inst().RequestMyClubData();
    OzmWebServer::inst().RequestInventoryItemList({});
    waitForReplies();
}

void ClubJourney::open(eOzmPanel screen) {
    OzmPanelManager::SetCurPanel(screen);
    waitForReplies();
}

bool ClubJourney::isOn(eOzmPanel screen) {
    return OzmPanelManager::IsVaildPanel(screen);
}

void ClubJourney::waitForReplies() {
    int quiet = 0;
    waitUntil([&] {
        quiet = OzmWebServer::inst().IsValidRequest() ? quiet + 1 : 0;
        return quiet > kQuietFrames;
    });
}

void ClubJourney::waitForHome() {
    waitUntil([this] { return isOn(eOzmPanel::Home); });
    waitForReplies();
}

void ClubJourney::logInAgain() {
    restart();
    waitForHome();
}

void ClubJourney::dismissPopups() {
    do {
        waitForReplies();
    } while (std::ranges::any_of(kOpeningPopups, closeIfShown));
}

}  // namespace ozm
