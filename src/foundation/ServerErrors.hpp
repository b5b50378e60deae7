#pragma once

#include <optional>

#include "protocol/eOzmServerErrorMessage.hpp"

namespace ozm {

/// The key of the "serverMsg" text that explains a refusal; none for one that passes in silence.
std::optional<int> serverMessageOf(eOzmServerErrorMessage error);

}  // namespace ozm
