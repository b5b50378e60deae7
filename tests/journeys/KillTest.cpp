#include <signal.h>
#include <sys/wait.h>

#include <ctime>
#include <fstream>
#include <random>
#include <thread>

#include "foundation/rules/ExchangeAndCollection.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Resources.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

constexpr int kOpeningCommands = 2;
constexpr int kShuffles = 6;

/// Another process starts the game and pays for shuffles of the exchange board until it is killed.
class Killed : public ClubJourney {
protected:
    Killed() { options.startTime = std::time(nullptr); }

    void prepareClub() override {
        server().edit(clubId(), [](local::Club& club) { club.earn(local::Currency::SP, 5'000'000); });
    }

    /// Kills it that long after it has answered that many commands. Yields the shuffles that it had seen
    /// paid. A game that ends before that, or otherwise than by the kill, fails the test.
    int playAndKill(int answers, std::chrono::microseconds delay) {
        const std::filesystem::path folder = options.game.dataFolder;
        std::ofstream script(folder / "script.txt");
        script << "wait 8\ntap btnShuffle\n";
        for (int i = 0; i < kShuffles; ++i) script << "wait 1.1\ntap OzmCtrlPopupShuffle/btnShuffle\n";
        // Game time runs faster than the clock, so without this the game could be through before the kill.
        script << "wait 3600\n";
        script.close();

        // The shell gives way to the game, so that the game's end is what closing the pipe reports.
        const std::string command =
            formatText("echo $$; exec '{0}' --data '{1}' < '{1}/script.txt'",
                       (Resources::programFolder() / "ozm-drive").string(), folder.string());
        std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        std::array<char, 512> line{};
        const auto readLine = [&] { return std::fgets(line.data(), line.size(), output.get()) != nullptr; };
        const pid_t process = readLine() ? std::stoi(line.data()) : throw std::runtime_error("no shell");

        int answered = 0;
        for (;; ++answered) {
            if (answered == answers) {
                std::this_thread::sleep_for(delay);
                kill(process, SIGKILL);
            }
            if (!readLine()) break;
            EXPECT_STREQ(line.data(), "ok\n");
        }
        const int status = pclose(output.release());
        EXPECT_GE(answered, answers) << "the game ended before its kill point";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended by itself, with status " << status << " after " << answered << " answers of "
            << answers;
        return std::max(answered - kOpeningCommands, 0) / 2;
    }
};

// OZM_KILLS asks for more rounds.
TEST_F(Killed, TheGameStartsAgainAndNothingIsLostOrDoubled) {
    const char* wanted = std::getenv("OZM_KILLS");
    std::mt19937 random(1);
    for (int round = 0; round < (wanted ? std::stoi(wanted) : 3); ++round) {
        const int before = OzmClubManager::inst().GetSP();
        stop();
        const bool duringStart = round % 3 == 0;
        const int answers = duringStart ? 0 : static_cast<int>(random() % (2 * kShuffles));
        const int seen =
            playAndKill(answers, std::chrono::microseconds(random() % (duringStart ? 400'000 : 10'000)));

        logInAgain();
        const int paid = (before - OzmClubManager::inst().GetSP()) / OzmGlobal::kShuffleSP;
        ASSERT_THAT(paid, testing::AnyOf(seen, seen + 1)) << "round " << round;
    }
}

}  // namespace
}  // namespace ozm
