#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ozm {
namespace local {
class Club;
class Features;
class World;
}  // namespace local

/// The game server. It answers on threads of its own, for as long as it lives.
class LocalServer {
public:
    struct Options {
        /// Where "server.db" is kept. Without a folder nothing outlives the server.
        std::filesystem::path dataFolder;
        /// A numeric address of this computer, or 0.0.0.0 for all of them.
        std::string address = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// Seconds since 1970, asked from the server's threads. Without one, the system's clock.
        std::function<std::int64_t()> clock;
        /// The seed of all luck in the game, though never of login keys.
        std::optional<std::uint32_t> seed;
        /// The names of the accounts that may post notices and block others in the chat.
        std::vector<std::string> operators;
        /// Lets a test add handlers and hooks of its own.
        std::function<void(local::Features&)> extraFeatures;
    };

    /// Throws std::runtime_error, in words for the player, when the port or the database cannot be used.
    explicit LocalServer(Options options);
    ~LocalServer();

    int port() const;
    /// "http://<address>:<port>/TQRX/"
    std::string baseUrl() const;

    // For tests and tools. Each of these waits for the request in hand and is a transaction of its own.

    /// Moves the clock on, for good: the database remembers it.
    void skip(std::int64_t seconds);
    /// Grants any item of the Item table, as a reward would: money, cards, equipment, consumables.
    void give(int clubId, int itemId, int count = 1);
    void setLevel(int clubId, int level);
    /// Runs one statement and returns its first cell, if it has one.
    std::string sql(const std::string& statement);
    /// Anything else. The caller includes "localserver/core/Call.hpp".
    void edit(int clubId, const std::function<void(local::Club&)>& change);
    void edit(const std::function<void(local::World&)>& change);

private:
    struct Running;
    std::unique_ptr<Running> m_running;
};

}  // namespace ozm
