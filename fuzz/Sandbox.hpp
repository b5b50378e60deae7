#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/OzmDataManager.hpp"
#include "foundation/tables/TableSource.hpp"
#include "platform/base/Utils.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm::fuzz {

/// The input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits "name\nrest" into its first line and the rest. None without a line break.
struct Named {
    std::string name;
    std::string rest;

    static std::optional<Named> of(std::string_view text) {
        const std::size_t end = text.find('\n');
        if (end == text.npos) return std::nullopt;
        return Named{std::string(text.substr(0, end)), std::string(text.substr(end + 1))};
    }
};

/// A folder of the process's own, for tables and local files, and a log that nobody reads: a fuzzer
/// spends its time on the input, not on lines about it.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = std::filesystem::temp_directory_path() / "ozm-fuzz-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~Sandbox() { std::filesystem::remove_all(folder); }

    void write(const std::string& name, std::string_view text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    /// Leaves the folder as it was at the start.
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry);
    }

    GameTables tables() const { return GameTables::load(TableSource(folder)); }

    /// Starts the game's data anew, on the tables and local files in the folder.
    OzmDataManager& start(const GameTables& tables) {
        scene.reset();
        scene.emplace().setDataFolder(folder);
        return scene->root().addChild("Data").add<OzmDataManager>(tables);
    }

    std::filesystem::path folder;
    LogCapture quiet{[](LogLevel, const std::string&) {}};
    std::optional<Scene> scene;
};

}  // namespace ozm::fuzz
