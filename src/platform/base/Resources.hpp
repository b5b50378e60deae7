#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// The whole content of a file, unless it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The read-only files that ship with the game, named by their path below assets/.
namespace Resources {

/// The folder of the running program, whatever the working folder is.
const std::filesystem::path& programFolder();
std::filesystem::path path(std::string_view name);
std::optional<std::string> read(std::string_view name);
/// The names of all files below a folder, sorted.
std::vector<std::string> list(std::string_view folder);

}  // namespace Resources
}  // namespace ozm
