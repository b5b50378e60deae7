/*
 * Starts servers on a temporary data folder, stops them, and starts them again to see what the
 * file kept. Tests that reopen the folder end the previous server first, by a scope or at the end
 * of a statement. Others damage the file, occupy the port or end a server process in the middle of
 * its work.
 */
#include <signal.h>
#include <stdlib.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "localserver/ServerTest.hpp"
#include "platform/base/Resources.hpp"
#include "wireclient/ServerProcess.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct StorageTest : testing::Test {
    StorageTest() {
        // mkdtemp() writes the unique name over the six X's, so it needs a writable string and not
        // a path's constant one.
        std::string pattern = std::filesystem::temp_directory_path() / "ozm-server-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~StorageTest() override { std::filesystem::remove_all(folder); }

    LocalServer start(const std::vector<std::string>& steps = {}) {
        // The lambda borrows steps, often a temporary of the caller, so it may run only while
        // start() does.
        return LocalServer({.dataFolder = folder, .extraFeatures = [&](Features& features) {
                                if (!steps.empty()) features.schema("extra", steps);
                            }});
    }

    void expectRefusedAndUntouched(const std::string& reason) {
        const auto before = readFile(folder / "server.db");
        EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        // Compared inside EXPECT_TRUE, so that a difference doesn't print two whole databases.
        EXPECT_TRUE(readFile(folder / "server.db") == before);
    }

    std::filesystem::path folder;
};

TEST_F(StorageTest, AClubItsLoginAndItsLastReplyOutliveARestart) {
    WireClient player(0);
    {
        LocalServer server = start();
        // The client outlives both servers and changes only its port, so the second server has to
        // recognise it from the file.
        player.port = server.port();
        player.enter("Stayers");
        server.edit(player.clubId, [](Club& club) { club.spend(Points::Match, 30); });
        ASSERT_EQ(player.send(UsingMatchPoints), kOk);
    }
    const LocalServer server = start();
    player.port = server.port();
    EXPECT_EQ(player.send(UsingMatchPoints), kOk);
    const Received club = player.send(MyClubData);
    EXPECT_EQ(club.text(ClubColumn::Name), "Stayers");
    EXPECT_EQ(club.integer(ClubColumn::MatchPointCount), 4);
}

TEST_F(StorageTest, OnlyMissingStepsRunAndANewerFileIsLeftAlone) {
    const std::string first = "CREATE TABLE extra (A INT); INSERT INTO extra VALUES (1)";
    start({first});
    // Running the first step again would fail, as the table exists. Its row has A = 1 and the
    // added column gives B = 2, hence the sum of 3.
    EXPECT_EQ(start({first, "ALTER TABLE extra ADD B INT DEFAULT 2"}).sql("SELECT sum(A + B) FROM extra"),
              "3");
    EXPECT_THAT([&] { start({first}); }, ThrowsMessage<std::runtime_error>(HasSubstr("newer version")));
    expectRefusedAndUntouched("newer version");
}

TEST_F(StorageTest, ADamagedFileIsLeftAlone) {
    start();
    // An fstream opens for reading and writing without truncating, so only bytes 60,000 to 99,999
    // change and the file's beginning stays valid. The ofstream below empties the file first.
    std::fstream(folder / "server.db").seekp(60'000) << std::string(40'000, 'x');
    expectRefusedAndUntouched("server.db");

    std::ofstream(folder / "server.db") << std::string(5000, 'x');
    expectRefusedAndUntouched("not a database");
}

TEST_F(StorageTest, APortInUseIsReportedBeforeAnythingIsWritten) {
    const LocalServer first({});
    EXPECT_THAT([&] { LocalServer({.dataFolder = folder, .port = first.port()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(StorageTest, EveryAcknowledgedClubSurvivesKill9) {
    std::vector<WireClient> acknowledged;
    for (int round = 0; round < 3; ++round) {
        std::optional<ServerProcess> process(std::in_place, "--port 0 --data '" + folder.string() + "'");
        std::atomic<int> founded = 0;
        // Declared last, the writer is joined first when the round ends. Until then it alone
        // touches the list of clients. It takes the port by value because the process object goes
        // away while it runs.
        std::jthread writer([&, port = process->port] {
            try {
                for (;; ++founded) {
                    WireClient player(port);
                    // Round 2 begins at "Club 2000", so names don't repeat between rounds.
                    player.enter("Club " + std::to_string(round * 1000 + founded));
                    acknowledged.push_back(player);
                }
            } catch (const std::runtime_error&) {
                // Ends the wait below even if the server dies before five clubs exist.
                founded = std::numeric_limits<int>::max();  // The server is gone.
            }
        });
        while (founded < 5) std::this_thread::yield();
        // Pauses of 1, 3 and 5 ms let the end fall at different moments of the writer's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + 2 * round));
        process.reset();
    }

    LocalServer server = start();
    // Three rounds with at least five clubs each.
    EXPECT_GE(acknowledged.size(), 15u);
    for (WireClient& player : acknowledged) {
        player.port = server.port();
        EXPECT_EQ(player.send(MyClubInfo).integer(ClubColumn::ID), player.clubId);
    }
    EXPECT_EQ(server.sql("SELECT count(*) FROM club WHERE NOT Computer AND (Captain = 0 OR SP = 0)"), "0");
}

}  // namespace
}  // namespace ozm::local
