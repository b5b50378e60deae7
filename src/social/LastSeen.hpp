#pragma once

#include <string>

namespace ozm {

/// How long ago a club was last connected, in words.
std::string lastSeenText(int seconds);

}  // namespace ozm
