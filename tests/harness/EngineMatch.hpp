#pragma once

// Matches that the engine plays from kick-off to the final whistle, as fast as it can, with nobody watching.

#include "foundation/files/SavedMatch.hpp"
#include "live/sides/OzmLiveTeam.hpp"

namespace ozm {

/// The sides that the engine was handed last. The same seed plays the same match.
sSavedMatch playHandedSides(int seed);
/// Builds both sides as the game does for a match of this type, hands them to the engine and plays them.
sSavedMatch playSides(const LiveSides& sides, eOzmMatchType type, int opponentLevel, int seed);

/// Goals of the user's side, and of the opponent.
int goalsFor(const sSavedMatch& match);
int goalsAgainst(const sSavedMatch& match);

}  // namespace ozm
