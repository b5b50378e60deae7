#pragma once

#include <string>
#include <string_view>

#include "foundation/rules/Enums.hpp"
#include "platform/base/Color.hpp"

namespace ozm {

/// "GK", "DF", "MF" or "ST". A position may come from a reply, so an unknown one has no name and is white.
std::string_view positionName(eOzmPosition position);
Color positionColor(eOzmPosition position);

/// The key of a team instruction among the texts "instruction" and "instructionNote".
std::string instructionKey(eTeamInstruction kind, int choice);

}  // namespace ozm
