// From the start of the process to Home for a returning player, in the real main loop with a tap on the logo.
// Each run is a fresh process, which tells its figures to the first one through a pipe.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include "app/opening/OzmOpening.hpp"
#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "harness/Driver.hpp"
#include "platform/base/Utils.hpp"
#include "platform/device/MainLoop.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmPanelManager.hpp"

namespace {

using namespace ozm;
using Time = std::chrono::steady_clock;

constexpr int kRuns = 3;

struct Reading {
    double milliseconds = 0;
    double megabytes = 0;
};

void foundClub(const std::filesystem::path& folder) {
    Driver player({.game = {.dataFolder = folder, .skipsOpening = true}, .startTime = std::time(nullptr)});
    player.tap("btnSelect");
    player.tap("btnGuest");
    player.fill("inpClubName", "Harbour Rovers");
    for (const char* button : {"btnCheck", "btnNext", "btnNext", "btnNo", "btnSkip"}) player.tap(button);
}

/// Ends the main loop with the frame in which Home has had its first answers.
class UntilHome : public Component {
public:
    void start() override { scene().root().getInChildren<OzmOpening>()->OnClickLogoSkip(); }

    void update() override {
        const bool isHome = OzmPanelManager::GetEnablePanel(eOzmPanel::Home) != nullptr;
        if (isHome && m_wasHome && OzmWebServer::inst().IsValidRequest()) scene().requestQuit();
        m_wasHome = isHome;
    }

private:
    bool m_wasHome = false;
};

void playToHome(const std::filesystem::path& folder, Time::time_point launched) {
    const LogCapture silence([](LogLevel, const std::string&) {});
    Window window(WindowKind::Offscreen, {1280, 720});
    Game game({.dataFolder = folder}, {});
    game.stage().scene().root().add<UntilHome>();
    runMainLoop(window, game.stage());

    const std::chrono::duration<double, std::milli> elapsed = Time::now() - launched;
    fmt::print("{} {}\n", elapsed.count(), bench::residentMegabytes());
}

/// What one fresh process measured, or nothing when it failed.
std::optional<Reading> runAfresh(const char* program, const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const std::string launched = std::to_string(Time::now().time_since_epoch().count());
    if (fork() == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program, program, folder.c_str(), launched.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(pipeEnds[1]);
    std::string told;
    char buffer[256];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) told.append(buffer, count);
    close(pipeEnds[0]);
    int status = 0;
    wait(&status);

    // The figures are the last line, whatever else the game may have printed.
    const std::size_t lastLine = told.find_last_of('\n', told.empty() ? 0 : told.size() - 2);
    std::istringstream line(lastLine == std::string::npos ? told : told.substr(lastLine + 1));
    Reading reading;
    if (status != 0 || !(line >> reading.milliseconds >> reading.megabytes)) return std::nullopt;
    return reading;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        playToHome(argv[1], Time::time_point(Time::duration(std::stoll(argv[2]))));
        return EXIT_SUCCESS;
    }

    const auto folder = std::filesystem::temp_directory_path() / fmt::format("ozm-start-{}", getpid());
    std::filesystem::create_directories(folder);
    foundClub(folder);
    bench::Targets targets;
    targets.heading("from the start of the process to Home, for a returning player");
    bool succeeded = true;
    for (int run = 1; run <= kRuns && succeeded; ++run) {
        const std::optional<Reading> reading = runAfresh("/proc/self/exe", folder);
        succeeded = reading.has_value();
        if (!reading) {
            targets.failed(fmt::format("run {}", run), "did not reach Home");
            continue;
        }
        targets.atMost(fmt::format("run {}: to Home, ms (the logo's wait aside)", run), reading->milliseconds,
                       1000);
        targets.atMost(fmt::format("run {}: resident at Home, MB", run), reading->megabytes, 250);
    }
    targets.printMisses();
    std::filesystem::remove_all(folder);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
