/*
 * Reads the command line into GameOptions, then opens the window, builds the game and runs the
 * main loop. Options that do not parse end the program before a window opens. An exception thrown
 * while playing is printed and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/device/MainLoop.hpp"
#include "server/ServerAddress.hpp"

namespace {

constexpr const char* kTitle = "Ozm Football";
constexpr ozm::PixelSize kWindowSize{1280, 720};
constexpr int kIconSide = 128;

void play(ozm::GameOptions options) {
    const ozm::DataFolder dataFolder(options.dataFolder);
    // The options are a copy, so the path that DataFolder settled on can replace the given one
    // before Game reads it.
    options.dataFolder = dataFolder.path();

    // The window comes first, because the scene holds objects of its graphics context.
    ozm::Window window(ozm::WindowKind::Desktop, kWindowSize, kTitle);
    // Being declared after the window, the game is destroyed before it, while the graphics context
    // still exists.
    ozm::Game game(options, {ozm::openAudioDevice(), ozm::openOnDesktop});
    if (const auto icon = game.stage().scene().service<ozm::Pictures>().named("app-icon")) {
        window.setIcon(icon->rasterise(kIconSide, kIconSide));
    }
    ozm::runMainLoop(window, game.stage());
}

}  // namespace

int main(int argc, char** argv) {
    ozm::GameOptions options{.dataFolder = ozm::DataFolder::standardPath()};

    CLI::App commandLine(kTitle);
    commandLine.add_option("--data", options.dataFolder, "The folder of the saved game")
        ->capture_default_str();
    commandLine
        .add_option("--server", options.serverUrl,
                    "The address of a server, in place of the embedded one, such as 127.0.0.1:8650")
        ->check(ozm::serverAddressProblem);
    commandLine.add_flag("--developer", options.isDeveloper, "Show the developer's tools");
    // On a bad option or --help this macro prints its text and returns from main.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        play(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
