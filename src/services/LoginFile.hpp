#pragma once

#include <string_view>

namespace ozm {

/// Remembers the kind of the last log-in. While it is empty, the player is asked.
inline constexpr std::string_view kLoginFile = "Login.inl";

}  // namespace ozm
