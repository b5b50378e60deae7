// Two friends on two computers, and the server on a third: hosts of a test network, wired by a bridge.

#include <fmt/core.h>

#include <ctime>
#include <iostream>

#include "harness/MatchJourney.hpp"
#include "harness/SocialSteps.hpp"
#include "harness/TestNetwork.hpp"
#include "localserver/core/Database.hpp"
#include "ui/OzmPanelManager.hpp"
#include "wireclient/ServerProcess.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum Host { kServerHost, kHostA, kHostB };
constexpr int kPort = 8650;
/// The client drops a start that follows another sooner than this.
constexpr double kSecondsBetweenStarts = 3;

/// Clubs of a level that opens the chat and the friends.
constexpr int kLevel = 30;

/// Founds the clubs of two guests on the server's folder before the server starts, as a level 30 club each.
void foundGuests(const std::filesystem::path& serverFolder,
                 const std::vector<std::pair<std::filesystem::path, std::string>>& games) {
    LocalServer founding({.dataFolder = serverFolder});
    for (int i = 0; const auto& [dataFolder, clubName] : games) {
        const std::string deviceUuid = fmt::format("0a1b2c3d-0000-4000-8000-00000000000{}", i++);
        local::WireClient founder(founding.port());
        founding.setLevel(foundClub(founder, deviceUuid, {.name = clubName}), kLevel);
        rememberGuest(dataFolder, deviceUuid);
    }
}

/// The friend's game, on the other computer.
class FriendsGame : public Driver {
public:
    explicit FriendsGame(DriverOptions options) : Driver(std::move(options)) {}

private:
    void beforeFirstFrame() override { markTutorial(true); }
};

class AcrossHosts : public MatchJourney {
protected:
    AcrossHosts() : MatchJourney({.foundsOnScreens = true}) {}

    void SetUp() override {
        ClubJourney::SetUp();
        if (!network.isMade()) GTEST_SKIP() << "No test network to play across: " << network.whyNot();
        const std::filesystem::path serverFolder = options.game.dataFolder / "server";
        DriverOptions friends = options;
        friends.game.dataFolder = options.game.dataFolder / "friend";
        std::filesystem::create_directories(friends.game.dataFolder);
        foundGuests(serverFolder,
                    {{options.game.dataFolder, "Harbour Rovers"}, {friends.game.dataFolder, "Lions"}});

        server.emplace(fmt::format("--listen {} --port {} --data '{}'", network.address(kServerHost), kPort,
                                   serverFolder.string()),
                       network.onHost(kServerHost, ""));
        // The server keeps the calendar of its computer.
        options.startTime = friends.startTime = std::time(nullptr);
        options.game.serverUrl = friends.game.serverUrl = server->baseUrl;

        onA();
        waitUntil([this] { return isOn(eOzmPanel::Home); });
        dismissPopups();
        network.enter(kHostB);
        lions.emplace(friends);
        lions->waitUntil([] { return OzmPanelManager::IsVaildPanel(eOzmPanel::Home); });
        closeOpeningPopups(*lions);
    }

    void TearDown() override {
        network.leave();
        if (HasFailure() && server) std::cout << "The server's log:\n" << server->errors();
    }

    void beforeFirstFrame() override {
        MatchJourney::beforeFirstFrame();
        markTutorial(true);
    }

    /// Each game is played only on its own host, so that it connects from there.
    Driver& onA() {
        network.enter(kHostA);
        return *this;
    }
    Driver& onB() {
        network.enter(kHostB);
        return *lions;
    }

    /// The addresses that the server took the clubs' log-ins from, in the order of the clubs.
    std::vector<std::string> logInAddresses() {
        server->stop();
        local::Database db(options.game.dataFolder / "server" / "server.db");
        return db.column<std::string>("SELECT Address FROM account ORDER BY ClubID");
    }

    TestNetwork network{{"server", "a", "b"}};
    std::optional<local::ServerProcess> server;
    std::optional<FriendsGame> lions;
};

TEST_F(AcrossHosts, FriendsOnTwoComputersChatWhisperBefriendGiveAndPlay) {
    onA().wait(kTwoPolls);
    onA().tap("btnChat");
    onB().wait(kTwoPolls);
    onB().tap("btnChat");

    say(onA(), "Anyone for a friendly?");
    openProfile(onB(), "【Harbour Rovers】 Anyone for a friendly?");
    onB().tap("btnWhisper");
    say(onB(), "Meet me at eight");
    EXPECT_THAT(linesAfterAWhile(onA()), HasSubstr("<<【Lions】 Meet me at eight"));

    openProfile(onB(), "Anyone for a friendly?");
    onB().tap("btnAddFriend");
    goHome(onA());
    onA().tap("btnFriend");
    onA().tap("Requests");
    onA().tap("btnAccept");
    onA().tap("tabs/btnTab1");
    onA().tap("btnTrophy");

    goHome(onB());
    onB().tap("btnMail");
    onB().waitFor("A gift from a friend(Harbour Rovers)");

    onA().tap("btnMatch");
    wait(kSecondsBetweenStarts);
    tap("OzmCtrlPopupMsg/btnYes");
    waitFor("btnStart");
    EXPECT_TRUE(shows("Lions"));
    startMatch(Outcome::Loss);
    runToFinalWhistle();
    leaveResult();
    shot("across-hosts-after-the-friendly");

    EXPECT_THAT(logInAddresses(), ElementsAre(network.address(kHostA), network.address(kHostB)));
}

}  // namespace
}  // namespace ozm
