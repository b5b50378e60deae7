#pragma once

#include <type_traits>

namespace ozm {

/// The number of an enumerator, for the wire, a file or an index.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace ozm
