#pragma once

#include <vector>

#include "server/records/ClubRecords.hpp"

namespace ozm {

/// The achievements (values of eOzmGPGSAchievement) that a club's facilities, level and counters have
/// reached.
std::vector<int> achievementsOf(const CClubInfo& club);
/// The achievements that a club's cards have reached.
std::vector<int> achievementsOf(const CPlayerList& cards, int captainID);

}  // namespace ozm
