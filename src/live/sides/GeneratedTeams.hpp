#pragma once

// The cards of opponents that the server does not have: 18 in slot order, or none when the tables lack
// what it takes.

#include <vector>

#include "server/records/ClubRecords.hpp"

namespace ozm {

class Random;
struct GameTables;

/// For a stage of the arcade.
std::vector<CPlayer> CreateRandomTeam(const GameTables& tables, Random& random, int level);
/// For the challenge map.
std::vector<CPlayer> CreateRandomTeam_Infinity(const GameTables& tables, Random& random, int level);
/// The record's id is the nation and its level the stage. The side of the event grows with the user's club.
std::vector<CPlayer> CreateAMatchTeam(const GameTables& tables, const CClubInfo& cClubInfo, bool isEvent,
                                      int myClubLevel);

}  // namespace ozm
