/*
 * Turns a failed check into a thrown `Refusal`, which ends the caller's work there.
 */
#include "localserver/core/Refusal.hpp"

#include <fmt/core.h>

#include <string_view>

namespace ozm::local {

void require(bool condition, Error otherwise) {
    if (!condition) throw Refusal(otherwise);
}

void require(bool condition, GrantError otherwise) {
    if (!condition) throw Refusal(otherwise);
}

void require(bool condition, std::source_location where) {
    if (condition) return;
    // Only the file name is kept: "core/Logins.cpp" gives "Logins.cpp". Without a slash, `npos +
    // 1` is 0 and the whole name stays.
    const std::string_view path = where.file_name();
    throw Refusal::badRequest(
        fmt::format("it fails the check at {}:{}", path.substr(path.rfind('/') + 1), where.line()));
}

}  // namespace ozm::local
