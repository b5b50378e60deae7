#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Stage.hpp"

namespace ozm {

class LocalServer;

struct GameOptions {
    std::filesystem::path dataFolder;
    /// Without one, the game plays on its embedded server.
    std::string serverUrl;
    bool isDeveloper = false;
    /// Begins on the log-in screen, without the logo and the loading page.
    bool skipsOpening = false;
    /// Fixes the luck of the game and of its embedded server.
    std::optional<std::uint32_t> seed;
    /// The embedded server's calendar time, asked from its threads. Without one, the system's.
    std::function<std::int64_t()> serverClock;
};

/// The whole game, assembled and ready for its first frame. It needs no window.
class Game {
public:
    Game(const GameOptions& options, Surroundings surroundings);
    ~Game();

    Stage& stage() { return m_stage; }
    /// Null when the game plays on another server.
    LocalServer* server() { return m_server.get(); }

private:
    /// Stops after the stage, whose connections it would wait for.
    std::unique_ptr<LocalServer> m_server;
    Stage m_stage;
};

}  // namespace ozm
