#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "foundation/OzmDataManager.hpp"
#include "foundation/tables/TableSource.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {

/// A folder of its own for a test's tables and local files, and a scene that can be started again.
class DataFixture : public testing::Test {
protected:
    DataFixture() {
        std::string pattern = std::filesystem::temp_directory_path() / "ozm-data-XXXXXX";
        folder = mkdtemp(pattern.data());
    }

    ~DataFixture() override { std::filesystem::remove_all(folder); }

    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    std::string fileText(const std::string& name) { return readFile(folder / name).value_or("(missing)"); }

    /// Rows are written with | for a tab, and without the header.
    void writeTable(const std::string& name, const std::string& rows) {
        writeFile(name + ".txt", "Header\n" + replaceAll(rows, "|", "\t"));
    }

    GameTables loadTables() { return GameTables::load(TableSource(folder)); }

    /// Starts the game anew on the tables and files written so far.
    OzmDataManager& start() {
        scene.emplace().setDataFolder(folder);
        auto& data = scene->root().addChild("Data").add<OzmDataManager>(loadTables());
        data.setToastHandler([this](const std::string& text) { toasts.push_back(text); });
        errors.clear();
        return data;
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::vector<std::string> toasts;
    LogCapture log{[this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    }};
    std::optional<Scene> scene;
};

}  // namespace ozm
