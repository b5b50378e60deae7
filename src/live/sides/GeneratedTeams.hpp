#pragma once

// The cards of opponents that the server does not have: 18 in slot order, or none when the tables lack
// what it takes.

#include <vector>

#include "foundation/rules/Enums.hpp"
#include "server/records/ClubRecords.hpp"

namespace ozm {

class Random;
struct GameTables;

/// The random numbers of one generated opponent, by its id (the arcade stage, the challenge area or the
/// nation) and its level: its club and its cards each draw from one, the same on every visit. An arcade
/// stage whose row names a team of its grade (`team`, 0 for none) brings that team at any level.
Random opponentRandom(int id, int level, int team = 0);

/// The cards of the generated opponent of a match of this type. The same stage of the arcade, or the same
/// challenge team (its area and level), brings the same formation and cards on every visit, so that a loss
/// can be studied and answered.
std::vector<CPlayer> generatedCards(const GameTables& tables, eOzmMatchType type, const CClubInfo& club,
                                    bool isEvent, int myClubLevel);

/// For a stage of the arcade.
std::vector<CPlayer> CreateRandomTeam(const GameTables& tables, Random& random, int level);
/// For the challenge map.
std::vector<CPlayer> CreateRandomTeam_Infinity(const GameTables& tables, Random& random, int level);
/// The record's id is the nation and its level the stage. The side of the event grows with the user's club.
std::vector<CPlayer> CreateAMatchTeam(const GameTables& tables, const CClubInfo& cClubInfo, bool isEvent,
                                      int myClubLevel);

}  // namespace ozm
