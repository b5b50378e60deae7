#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "starvane/Starvane.hpp"

namespace ozm::starvane {

/// All that the client gives for one side. Players who were never given are ordinary ones.
struct Side {
    Side();

    OZM_TACTICS tactics;
    std::array<OZM_PLAYER, kSquadSize> players;
};

/// Who a player is. A skill is an ability measured against the level of this match: 0 is ordinary, and the
/// best and worst come near 1 and -1. So a match of equals is as lively at the bottom of the ladder as at the
/// top.
struct Card {
    Card() = default;
    Card(const OZM_PLAYER& record, float matchLevel);

    int licence = 0;
    float height = 0;  ///< metres
    bool leftFooted = false;
    std::array<float, static_cast<std::size_t>(eAbilType::End)> skills{};
};

/// The mean outfield ability of all starters.
float matchLevel(std::span<const Side, kTeams> sides);

}  // namespace ozm::starvane
