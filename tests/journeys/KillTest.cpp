#include <signal.h>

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
    /// paid.
    int playAndKill(int answers, std::chrono::microseconds delay) {
        const std::filesystem::path folder = options.game.dataFolder;
        std::ofstream script(folder / "script.txt");
        script << "wait 8\ntap btnShuffle\n";
        for (int i = 0; i < kShuffles; ++i) script << "wait 1.1\ntap OzmCtrlPopupShuffle/btnShuffle\n";
        script.close();

        const std::string command =
            formatText("echo $$; exec '{0}' --data '{1}' < '{1}/script.txt'",
                       (Resources::programFolder() / "ozm-drive").string(), folder.string());
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        std::array<char, 512> line{};
        const auto readLine = [&] { return std::fgets(line.data(), line.size(), output.get()) != nullptr; };
        const pid_t process = readLine() ? std::stoi(line.data()) : throw std::runtime_error("no shell");

        for (int answered = 0;; ++answered) {
            if (answered == answers) {
                std::this_thread::sleep_for(delay);
                kill(process, SIGKILL);
            }
            if (!readLine()) return std::max(answered - kOpeningCommands, 0) / 2;
            EXPECT_STREQ(line.data(), "ok\n");
        }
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
