/*
 * Locates the shipped files relative to the executable and reads them whole.
 */
#include "platform/base/Resources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ozm {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so the second test is what rejects it. An
    // empty file passes and gives an empty text, not nullopt.
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

const fs::path& Resources::programFolder() {
    // Resolved on the first call and kept from then on.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path Resources::path(std::string_view name) {
    return programFolder() / "assets" / name;
}

std::optional<std::string> Resources::read(std::string_view name) {
    return readFile(path(name));
}

std::vector<std::string> Resources::list(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a missing folder gives the end iterator and so an empty list instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path(folder), error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(path("")).string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace ozm
