/*
 * Chooses the data folder, creates it when needed and holds a lock on it, so that two running
 * games cannot share it. The constructor either ends with the lock held or throws.
 */
#include "platform/device/DataFolder.hpp"

#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace ozm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "ozm-football";
constexpr const char* kLockName = "game.lock";

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path DataFolder::standardPath() {
    const fs::path dataHome = pathFromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back to HOME just
    // as a relative one does.
    return (dataHome.is_absolute() ? dataHome : pathFromEnvironment("HOME") / ".local/share") / kFolderName;
}

DataFolder::DataFolder(const fs::path& path) {
    std::error_code error;
    m_path = fs::absolute(path, error);
    // Only a newly created folder is made private to its owner; an existing one keeps its
    // permissions.
    if (fs::create_directories(m_path, error)) fs::permissions(m_path, fs::perms::owner_all, error);

    // "e" keeps the lock from passing to a browser that the game starts.
    if (access(m_path.c_str(), W_OK) == 0) m_lock.reset(std::fopen((m_path / kLockName).c_str(), "we"));
    if (!m_lock) throw std::runtime_error("The data folder " + m_path.string() + " cannot be written.");
    // LOCK_NB fails at once instead of waiting. The lock belongs to the open file, not to its
    // presence on disk, so a file left over from an earlier run does not block the next start.
    if (flock(fileno(m_lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("Another copy of the game is using the data folder " + m_path.string() +
                                 ".");
    }
}

}  // namespace ozm
