/*
 * Assembles the game in one constructor: it starts an embedded server unless a server address was
 * given, builds the stage, runs the install step of each feature and only then starts the opening
 * scenes. The scene gets its data folder and any seed first. The web server learns its address
 * right after the server layer is installed, so the features installed later find it in place.
 */
#include "app/Game.hpp"

#include "app/account/install.hpp"
#include "app/developer/DeveloperTools.hpp"
#include "app/home/install.hpp"
#include "app/opening/Scenes.hpp"
#include "club/events/install.hpp"
#include "club/missions/install.hpp"
#include "club/profile/install.hpp"
#include "club/shop/install.hpp"
#include "competitions/arcade/install.hpp"
#include "competitions/cups/install.hpp"
#include "competitions/hub/install.hpp"
#include "competitions/league/install.hpp"
#include "competitions/ranking/install.hpp"
#include "development/collection/install.hpp"
#include "development/detail/install.hpp"
#include "development/equipment/install.hpp"
#include "development/exchange/install.hpp"
#include "development/growth/install.hpp"
#include "development/reveal/install.hpp"
#include "foundation/OzmDataManager.hpp"
#include "live/install.hpp"
#include "live/squad/install.hpp"
#include "localserver/LocalServer.hpp"
#include "server/OzmWebServer.hpp"
#include "server/install.hpp"
#include "services/install.hpp"
#include "social/install.hpp"
#include "squad/install.hpp"
#include "tutorial/install.hpp"
#include "ui/install.hpp"
#include "widgets/install.hpp"

namespace ozm {
namespace {

std::unique_ptr<LocalServer> startEmbeddedServer(const GameOptions& options) {
    // The null result is what makes the constructor fall back to options.serverUrl, and what
    // server() hands out.
    if (!options.serverUrl.empty()) return nullptr;
    return std::make_unique<LocalServer>(LocalServer::Options{
        .dataFolder = options.dataFolder, .clock = options.serverClock, .seed = options.seed});
}

}  // namespace

Game::Game(const GameOptions& options, Surroundings surroundings)
    : m_server(startEmbeddedServer(options)), m_stage(std::move(surroundings)) {
    Scene& scene = m_stage.scene();
    scene.setDataFolder(options.dataFolder);
    // The test is whether a seed was given, not its value, so a seed of 0 is used too.
    if (options.seed) scene.random().reseed(*options.seed);

    // OzmPanelLogin::awake reads this flag to decide whether to show its developer part, so it is
    // set before the screens are installed.
    OzmDataManager::inst().bIsDeveloperRun = options.isDeveloper;
    installUi(scene);
    installServer(scene);
    OzmWebServer::inst().useServer(m_server ? m_server->baseUrl() : options.serverUrl);
    installServices();
    installTutorial();
    installWidgets();
    installSquad(scene);
    installReveals();
    installGrowth();
    installCardDetail();
    installEquipment();
    installExchange();
    installCollection(scene);
    installLive();
    installLiveSquad();
    installClubProfile();
    installShop();
    installMissions();
    installEvents();
    installAssociation();
    installMatchHub();
    installLeague();
    installWorldRanking();
    installArcade();
    installCups();
    installFriends();
    installMemos();
    installChat();
    installMailbox();
    installAccount();
    installHome();
    if (options.isDeveloper) DeveloperTools::install(scene);
    startScenes(options.skipsOpening);
}

// Defined here because the header only forward-declares LocalServer, and unique_ptr needs the
// complete type to delete it.
Game::~Game() = default;

}  // namespace ozm
