#pragma once

#include <vector>

#include "server/records/ClubRecords.hpp"

namespace ozm {

/// The reserve cards that bring a short squad up to `size`, each with its new slot: a goalkeeper if the goal
/// is empty, then outfield players on the lowest free slots.
std::vector<CPlayer> callUps(const std::vector<CPlayer>& squad, std::vector<CPlayer> reserve, int size);

}  // namespace ozm
