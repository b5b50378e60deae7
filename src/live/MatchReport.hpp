#pragma once

// A finished match, between the broadcast, its file and the server.

#include "foundation/files/SavedMatch.hpp"

namespace ozm {

struct sDataArcadeMission;
struct sGameState;

/// One side's figures, by its index in the pairs of the game state.
sSavedMatch::Statistics statisticsOf(const sGameState& game, int pair);
/// The match whose final whistle has just gone.
sSavedMatch finishedMatch();
/// Makes a stored match the present one again, for the screens and requests that follow a result.
void restoreMatch(const sSavedMatch& match);

bool IsMissionClear(const sDataArcadeMission& data, const sSavedMatch& match);
/// Tells the server which missions of a won arcade stage were met.
void reportArcadeMissions(const sSavedMatch& match);

}  // namespace ozm
