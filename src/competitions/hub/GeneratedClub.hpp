#pragma once

#include <string>

#include "server/records/ClubRecords.hpp"

namespace ozm {

struct sDataAMatch_Coach;
struct sDataArcade;

/// The condition of a generated opponent, but for the arcade's higher steps.
inline constexpr int kGeneratedCondition = 45;

/// The record of an opponent that the server does not have, with random colours, roles and tactics that
/// stay its own: the same id and level, or the same team of the arcade's table, bring the same record.
CClubInfo generatedClub(int id, const std::string& name, int level, int condition = kGeneratedCondition,
                        int team = 0);
/// The side of an arcade stage, which is named after a player.
CClubInfo arcadeClub(const sDataArcade& stage);
/// A national team has its coach's kit and tactics, and no emblem.
CClubInfo generatedNation(int nation, int stage, const sDataAMatch_Coach& coach);

}  // namespace ozm
