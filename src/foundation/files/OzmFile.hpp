#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The one-line files in the current scene's data folder. Every failure is silent.
namespace ozm::OzmFile {

std::filesystem::path GetPathForDocumentsFile(std::string_view fileName);
/// Replaces the file in one step, so a failed or interrupted write leaves the old contents.
void Write(std::string_view fileName, std::string_view line);
/// The first line, unless the file is missing, empty or unreadable.
std::optional<std::string> Read(std::string_view fileName);

}  // namespace ozm::OzmFile
