#pragma once

#include <vector>

namespace ozm::local {

class Club;
class World;

// Computer-run clubs are rows of the table `club` with `Computer` set, so rankings and searches treat them
// like any other. They have the ids 1 to kComputerClubs, with levels that rise with the id from 1 to 99,
// and are the same on every server.

inline constexpr int kComputerClubs = 1500;

/// Founds them, unless the database has them already.
void foundComputerClubs(World& world);

/// The ids of the computer-run clubs that are nearest to a strength, nearest first.
std::vector<int> computerClubsNear(World& world, int strength, int count);

/// Most of them are never looked at, so their cards are stored only once a Club is asked for its record or
/// its cards, which calls this.
void signSquadIfComputer(Club& club);

}  // namespace ozm::local
