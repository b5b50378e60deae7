/*
 * Runs the game's driver as a command-line program: options come from the arguments, then each
 * line of the standard input is run as a command and its result printed, until the input ends.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "harness/Commands.hpp"
#include "platform/device/DataFolder.hpp"
#include "server/ServerAddress.hpp"

int main(int argc, char** argv) {
    ozm::DriverOptions options{.startTime = std::time(nullptr)};

    CLI::App commandLine("Plays Ozm Football without a window, from commands on the standard input.");
    commandLine.footer(ozm::kCommandHelp);
    commandLine.add_option("--data", options.game.dataFolder, "The folder of the saved game")->required();
    commandLine
        .add_option("--server", options.game.serverUrl,
                    "The address of a server, in place of the embedded one, such as 127.0.0.1:8650")
        ->check(ozm::serverAddressProblem);
    commandLine.add_option("--seed", options.game.seed, "The seed of all luck");
    commandLine.add_flag("--developer", options.game.isDeveloper, "Show the developer's tools");
    commandLine.add_option("--width", options.size.width, "Of the picture, in pixels")
        ->check(CLI::Range(320, 4096));
    commandLine.add_option("--height", options.size.height, "Of the picture, in pixels")
        ->check(CLI::Range(240, 4096));
    // Returns from main by itself on bad arguments and after --help, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Declared before the driver and so destroyed after it. The driver gets the path that this
        // object reports, not the one typed.
        const ozm::DataFolder dataFolder(options.game.dataFolder);
        options.game.dataFolder = dataFolder.path();
        ozm::Driver driver(options);
        driver.start();
        // std::endl flushes each reply, so a program that talks through a pipe can read it before
        // it sends the next command.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << ozm::runCommand(driver, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
