#include "harness/Journey.hpp"

#include <cstdlib>
#include <iostream>

#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr std::uint32_t kSeed = 1;
constexpr double kAnimationSeconds = 0.5;

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ozm-journey-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

std::filesystem::path shotFile(const std::string& name) {
    return Resources::programFolder() / "shots" / (name + ".png");
}

}  // namespace

Journey::Journey()
    : Driver({.game = {.dataFolder = makeTemporaryFolder(), .skipsOpening = true, .seed = kSeed},
              .startTime = kStartTime}) {}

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
    const auto file =
        shotFile("failed/" + replaceAll(std::string(test.test_suite_name()) + "." + test.name(), "/", "-"));
    try {
        std::cout << "The log ended with:\n" << recentLog() << "On the screen at the end:\n" << dump();
        savePicture(file);
        std::cout << "See " << file.string() << '\n';
    } catch (const std::exception& error) {
        std::cout << "The screen could not be read: " << error.what() << '\n';
    }
}

}  // namespace ozm
