#pragma once

#include <string_view>

namespace ozm {

/// Tells the public chat of something valuable, as the line "<kind>,<club name>,<details>".
void boast(std::string_view kind, std::string_view details);

}  // namespace ozm
