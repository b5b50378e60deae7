/*
 * Wraps a run of the game as a GoogleTest fixture. Construction gives the driver a fresh data
 * folder and a fixed seed; destruction turns logged errors into test failures, reports, stops the
 * game and deletes the folder. Ordinary pictures and failure pictures both get their path from
 * `shotFile`, so the chosen window size picks the folder for both.
 */
#include "harness/Journey.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr std::uint32_t kSeed = 1;
constexpr double kAnimationSeconds = 0.5;

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ozm-journey-XXXXXX";
    // mkdtemp overwrites the six X in place, so `pattern` then holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

/// OZM_WINDOW=2560x1080 plays every journey in a window of that size, and puts its pictures in
/// build/shots/2560x1080/.
std::optional<PixelSize> chosenWindow() {
    const char* chosen = std::getenv("OZM_WINDOW");
    PixelSize size;
    // Text such as "2560x" yields one number instead of two, and falls back to 1280x720.
    if (!chosen || std::sscanf(chosen, "%dx%d", &size.width, &size.height) != 2) return std::nullopt;
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

std::filesystem::path shotFile(const std::string& name) {
    std::filesystem::path folder = Resources::programFolder() / "shots";
    if (const auto size = chosenWindow()) folder /= fmt::format("{}x{}", size->width, size->height);
    return folder / (name + ".png");
}

}  // namespace

Journey::Journey()
    : Driver({.game = {.dataFolder = makeTemporaryFolder(), .skipsOpening = true, .seed = kSeed},
              .size = chosenWindow().value_or(PixelSize{1280, 720}),
              .startTime = kStartTime}) {}

// Errors go first, so that `HasFailure` counts them; the folder goes last, once the game has
// stopped. The error code keeps a failed removal from throwing out of the destructor.
Journey::~Journey() {
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "An error was logged:" << error;
    if (HasFailure() && isRunning()) reportFailure();
    stop();
    std::error_code error;
    std::filesystem::remove_all(options.game.dataFolder, error);
}

void Journey::shot(const std::string& name) {
    wait(kAnimationSeconds);
    savePicture(shotFile(name));
}

void Journey::reportFailure() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have slashes in their names, which would make folders:
    // "Sizes/Shop.Opens/0" becomes "Sizes-Shop.Opens-0".
    const auto file =
        shotFile("failed/" + replaceAll(std::string(test.test_suite_name()) + "." + test.name(), "/", "-"));
    // An exception that left the destructor would end the whole test program.
    try {
        std::cout << "The log ended with:\n" << recentLog() << "On the screen at the end:\n" << dump();
        savePicture(file);
        std::cout << "See " << file.string() << '\n';
    } catch (const std::exception& error) {
        std::cout << "The screen could not be read: " << error.what() << '\n';
    }
}

}  // namespace ozm
