/*
 * Keeps one-line text files by name in the scene's data folder. Write puts the text in a draft
 * beside the target and renames it over the old file only once the draft has reached the disk,
 * while Read hands back the first line. Both give up at once if the scene has no data folder.
 */
#include "foundation/files/OzmFile.hpp"

#include <unistd.h>

#include <cstdio>

#include "platform/base/Resources.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm::OzmFile {
namespace {

/// True once the whole text is on the disk.
bool writeThrough(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    // Closing comes first in the condition, so the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

/// A scene without a data folder keeps no files, rather than scatter them over the working folder.
bool hasDataFolder() {
    return !Scene::current().dataFolder().empty();
}

}  // namespace

std::filesystem::path GetPathForDocumentsFile(std::string_view fileName) {
    return std::filesystem::path(Scene::current().dataFolder()) / fileName;
}

void Write(std::string_view fileName, std::string_view line) {
    if (!hasDataFolder()) return;
    const std::filesystem::path path = GetPathForDocumentsFile(fileName);
    const std::filesystem::path draft = path.string() + ".new";

    std::error_code ignored;
    if (writeThrough(draft, std::string(line) + '\n')) std::filesystem::rename(draft, path, ignored);
    // After a successful rename there is nothing left to remove; otherwise this clears away the
    // partial draft.
    std::filesystem::remove(draft, ignored);
}

std::optional<std::string> Read(std::string_view fileName) {
    if (!hasDataFolder()) return std::nullopt;
    const std::optional<std::string> text = readFile(GetPathForDocumentsFile(fileName));
    if (!text || text->empty()) return std::nullopt;
    // A file with nothing but a line break gives an empty string, not nullopt.
    return text->substr(0, text->find_first_of("\r\n"));
}

}  // namespace ozm::OzmFile
