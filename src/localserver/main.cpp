/*
 * Reads the command line, starts the game server and keeps it running until SIGINT or SIGTERM
 * arrives. The stop signals are blocked before the server is built, and the main thread then
 * sleeps until one of them is pending. Leaving the try block destroys the server, and an exception
 * on the way is printed and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "localserver/LocalServer.hpp"

namespace {

constexpr int kDefaultPort = 8650;
constexpr int kHighestPort = 65535;

/// Blocked before any thread starts, so that only the main thread receives them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the signal mask of the thread that creates it, so this must run before
    // the server is constructed.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    ozm::LocalServer::Options options{.port = kDefaultPort};
    std::string dataFolder = "ozm-server-data";

    CLI::App commandLine("The game server of Ozm Football, for several players.");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--listen", options.address,
                           "The address of this computer that players reach; 0.0.0.0 for all of them");
    commandLine.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, kHighestPort));
    commandLine.add_option("--data", dataFolder, "The folder of the database");
    commandLine.add_option("--operator", options.operators,
                           "An account that may post notices and block others");
    // This macro returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);
    options.dataFolder = std::filesystem::absolute(dataFolder.empty() ? "." : dataFolder);

    const sigset_t stopSignals = blockStopSignals();
    try {
        const ozm::LocalServer server(options);
        std::cout << "Serving at " << server.baseUrl() << std::endl;
        int received = 0;
        // Takes the pending signal without a handler, so the server's destructor still runs
        // afterwards.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
