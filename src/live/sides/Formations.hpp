#pragma once

#include <array>
#include <string_view>

#include "foundation/rules/Enums.hpp"
#include "foundation/rules/MatchRules.hpp"

namespace ozm {

/// The formations that computer opponents play. A coach's `iFMT` is one of these.
// clang-format off
enum class eFormation {
    fmt442, fmt424, fmt433, fmt532, fmt343, fmt352, fmt451, fmt541, fmt4312, fmt4231, fmt3322, fmt2314, fmtCount
};
// clang-format on

struct FormationPlace {
    eOzmFormation slot;
    eOzmPosition position;
};

/// Such as "4-4-2"; "None" for a number that is no formation.
std::string_view formationName(eFormation formation);
/// Where the card at a list position, 0 to 17, plays.
FormationPlace placeIn(eFormation formation, int index);

}  // namespace ozm
