/*
 * Makes random UUIDs and keeps one per file. A kept text is returned if it has the shape of a
 * UUID; otherwise an existing file is moved aside, and a new UUID is written and returned.
 */
#include "services/desktop/Identity.hpp"

#include <algorithm>
#include <cctype>
#include <random>

#include "foundation/files/OzmFile.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

constexpr std::string_view kUuidPattern = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
constexpr std::string_view kHexDigits = "0123456789abcdef";

bool isUuid(std::string_view text) {
    // Dashes must match, and every other place takes any hex digit, so the pattern's fixed 4 and 8
    // are not checked. A text of another length is refused too.
    return std::ranges::equal(text, kUuidPattern, [](unsigned char character, char expected) {
        return expected == '-' ? character == '-' : std::isxdigit(character) != 0;
    });
}

}  // namespace

std::string randomUuid() {
    std::random_device entropy;
    std::string uuid(kUuidPattern);
    for (char& character : uuid) {
        // Only the x places are drawn, which leaves the dashes and the version digit 4 standing.
        if (character == 'x') character = kHexDigits[entropy() % kHexDigits.size()];
    }
    return uuid;
}

std::string keptUuid(std::string_view fileName) {
    namespace fs = std::filesystem;
    const std::optional<std::string> kept = OzmFile::Read(fileName);
    if (kept && isUuid(*kept)) return *kept;

    const fs::path file = OzmFile::GetPathForDocumentsFile(fileName);
    std::error_code ignored;
    if (fs::exists(file, ignored)) {
        // It is the only key to a club, so it is kept for whoever wants to mend it.
        fs::rename(file, file.string() + ".damaged", ignored);
        Utils::LogWarning("Identity", file.string() + " is damaged, and was set aside");
    }
    const std::string uuid = randomUuid();
    OzmFile::Write(fileName, uuid);
    // The file has to exist before its rights can be narrowed.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    return uuid;
}

}  // namespace ozm
