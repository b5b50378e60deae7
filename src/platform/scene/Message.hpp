#pragma once

#include <string>
#include <variant>

#include "platform/base/Geometry.hpp"

namespace ozm {

/// What a message by name carries: nothing, or one small value.
using MessageValue = std::variant<std::monostate, int, bool, float, Vec2, std::string>;

}  // namespace ozm
