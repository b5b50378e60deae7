/*
 * Brings a game to Home as a guest with a newly founded club, which is created through a separate
 * client and not on the game's screens. The login files must be written before the first action,
 * because that action starts the game. The start then calls `beforeFirstFrame`, where the embedded
 * server is up and the club can be founded. `m_clubId` stays set across restarts, which keeps a
 * second club from being founded. Later changes go to the server first, and the game fetches them
 * afterwards.
 */
#include "harness/ClubJourney.hpp"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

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
// `awaitReplies` checks before each frame, so it needs five good checks in a row with four frames
// between them. One bad check starts the count again.
constexpr int kQuietFrames = 4;
constexpr eCtrl kOpeningPopups[] = {eCtrl::PopupDailyCheck, eCtrl::PopupTQLeagueResult,
                                    eCtrl::PopupLeagueResult, eCtrl::PopupInfinityResult, eCtrl::PopupMsg};

// Says whether it closed something. `closeOpeningPopups` then waits for replies again before it
// looks for the next popup, and ends after a round that found none.
bool closeIfShown(eCtrl id) {
    OzmCtrl* popup = OzmCtrlManager::GetEnableCtrl(id);
    if (!popup) return false;
    popup->setActive(false);
    OzmCtrlManager::ReleaseCollider(popup->object());
    return true;
}

int foundClub(LocalServer& server, const std::string& deviceUuid, const ClubSetup& setup) {
    local::WireClient founder(server.port());
    return foundClub(founder, deviceUuid, setup);
}

void awaitReplies(Driver& game) {
    int quiet = 0;
    game.waitUntil([&] {
        quiet = OzmWebServer::inst().IsValidRequest() ? quiet + 1 : 0;
        return quiet > kQuietFrames;
    });
}

}  // namespace

void rememberGuest(const std::filesystem::path& dataFolder, const std::string& deviceUuid) {
    // Each stream is a temporary, so the file is written and closed before the next statement. The
    // folder has to exist already, since a stream does not create it.
    std::ofstream(dataFolder / DesktopActivity::kUuidFile) << deviceUuid;
    std::ofstream(dataFolder / kLoginFile) << "11,,";
}

int foundClub(local::WireClient& founder, const std::string& deviceUuid, const ClubSetup& setup) {
    const std::string account = replaceAll(deviceUuid, "-", "");
    founder.plain(eOzmMessage::GuestLogin, {{"Account", account}, {"NetworkCountry", "gb"}});
    return founder
        .plain(eOzmMessage::CreateClub,
               {{"Account", account}, {"ClubName", setup.name}, {"DeckSet", setup.deck}})
        .integer(eOzmMSGCreateClub::ClubID);
}

void markTutorial(bool isCleared) {
    OzmDataManager::inst().StageClear.fill(isCleared ? 1 : 0);
    OzmDataManager::inst().WritTutorialFile();
}

void closeOpeningPopups(Driver& game) {
    do {
        awaitReplies(game);
    } while (std::ranges::any_of(kOpeningPopups, closeIfShown));
}

OtherGame::OtherGame(Driver& host, const std::string& clubName, int level)
    : Driver({.game = {.dataFolder = host.options.game.dataFolder / clubName,
                       .serverUrl = host.server().baseUrl(),
                       .skipsOpening = true,
                       .seed = host.options.game.seed},
              .startTime = host.options.startTime}) {
    // The id is derived from the name alone, so two games with the same club name on one host
    // would share both the guest and the data folder.
    const std::string deviceUuid =
        fmt::format("{:08x}-0000-4000-8000-000000000000", std::uint32_t(std::hash<std::string>()(clubName)));
    std::filesystem::create_directory(options.game.dataFolder);
    rememberGuest(options.game.dataFolder, deviceUuid);
    m_clubId = foundClub(host.server(), deviceUuid, {.name = clubName});
    host.server().setLevel(m_clubId, level);

    // This is the first action, so it starts the game. The club and its level are on the host's
    // server by then.
    waitUntil([] { return OzmPanelManager::IsVaildPanel(eOzmPanel::Home); });
    closeOpeningPopups(*this);
}

OtherGame::~OtherGame() {
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "An error was logged:" << error;
    if (testing::Test::HasFailure()) std::cout << "On the screen of another game:\n" << dump();
}

void OtherGame::beforeFirstFrame() {
    markTutorial(true);
}

void ClubJourney::SetUp() {
    if (m_setup.foundsOnScreens) return;
    rememberGuest(options.game.dataFolder, kDeviceUuid);
    waitForHome();
    if (!m_setup.playsTutorial) dismissPopups();
}

void ClubJourney::beforeFirstFrame() {
    if (m_clubId != 0 || m_setup.foundsOnScreens) return;
    m_clubId = foundClub(server(), kDeviceUuid, m_setup);
    // `m_clubId` is set before this call, so an override can use `clubId()`.
    prepareClub();
    markTutorial(!m_setup.playsTutorial);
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
    awaitReplies(*this);
}

void ClubJourney::waitForHome() {
    waitUntil([this] { return isOn(eOzmPanel::Home); });
    waitForReplies();
}

void ClubJourney::logInAgain() {
    restart();
    waitForHome();
}

void ClubJourney::beginAfresh() {
    // The game is closed before its folder is deleted. With the id back at zero, the next start
    // founds a club again. The qualified call to `SetUp` leaves out whatever a derived fixture
    // adds in its override.
    stop();
    std::filesystem::remove_all(options.game.dataFolder);
    std::filesystem::create_directory(options.game.dataFolder);
    m_clubId = 0;
    ClubJourney::SetUp();
}

void ClubJourney::dismissPopups() {
    closeOpeningPopups(*this);
}

}  // namespace ozm
