#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace ozm {

/// The folder of the player's files, which a second copy of the game may not use while this lives.
class DataFolder {
public:
    /// The game's folder below the XDG data folder.
    static std::filesystem::path standardPath();

    /// Makes and locks the folder. Throws, with a sentence for the player, if it cannot be written or is in
    /// use.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_lock{nullptr, std::fclose};
};

}  // namespace ozm
