/*
 * Starts the built program in a child process and checks that it ends with a failure code and one
 * readable line when it has no display or no usable data folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/Resources.hpp"

namespace ozm {
namespace {

/// Becomes the real program, on a machine with no display.
void runGame(const std::string& dataFolder) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    const std::string program = Resources::programFolder() / "ozm";
    // Replaces the child process and returns only if the program could not be started.
    execl(program.c_str(), program.c_str(), "--data", dataFolder.c_str(), nullptr);
}

TEST(ProgramDeathTest, SaysInOneSentenceWhyItCannotStart) {
    const auto folder = std::filesystem::temp_directory_path() / ("ozm-program-" + std::to_string(getpid()));
    EXPECT_EXIT(runGame(folder), testing::ExitedWithCode(EXIT_FAILURE), "^There is no display[^\n]*\n$");
    // Nothing can be created below a device file. The display is missing here too, so the folder
    // must be checked first.
    EXPECT_EXIT(runGame("/dev/null/data"), testing::ExitedWithCode(EXIT_FAILURE),
                "^The data folder [^\n]* cannot be written.\n$");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ozm
