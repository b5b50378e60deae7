// From the start of the process to Home for a returning player, in the real main loop with a tap on the logo.
// The budget is 1 s, and 250 MB resident.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/opening/OzmOpening.hpp"
#include "harness/Driver.hpp"
#include "platform/base/Utils.hpp"
#include "platform/device/MainLoop.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmPanelManager.hpp"

namespace {

using namespace ozm;
using Time = std::chrono::steady_clock;

constexpr int kRuns = 3;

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

long residentMegabytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

void playToHome(const std::filesystem::path& folder, Time::time_point launched) {
    const LogCapture silence([](LogLevel, const std::string&) {});
    Window window(WindowKind::Offscreen, {1280, 720});
    Game game({.dataFolder = folder}, {});
    game.stage().scene().root().add<UntilHome>();
    runMainLoop(window, game.stage());

    const std::chrono::duration<double, std::milli> elapsed = Time::now() - launched;
    fmt::print("start to Home {:6.0f} ms {:6} MB resident\n", elapsed.count(), residentMegabytes());
}

bool runAfresh(const char* program, const std::filesystem::path& folder) {
    const std::string launched = std::to_string(Time::now().time_since_epoch().count());
    if (fork() == 0) {
        execl(program, program, folder.c_str(), launched.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    wait(&status);
    return status == 0;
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
    bool succeeded = true;
    for (int run = 0; run < kRuns && succeeded; ++run) succeeded = runAfresh("/proc/self/exe", folder);
    std::filesystem::remove_all(folder);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
