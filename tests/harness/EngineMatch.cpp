/*
 * Plays a whole match in the engine at a fixed step, without a Driver, and returns both sides'
 * statistics. `playSides` hands over the teams first; `playHandedSides` uses those already there.
 * The engine and managers are shared, so matches must run one after another.
 */
#include "harness/EngineMatch.hpp"

#include <cstdlib>
#include <string>

#include "live/MatchReport.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "platform/scene/Clock.hpp"

namespace ozm {

using Engine = OzmLiveMarshalling;

sSavedMatch playHandedSides(int seed) {
    // Set before the game is created, replacing the seed of an earlier match.
    setenv("STARVANE_SEED", std::to_string(seed).c_str(), 1);
    sGameState game;
    Engine::Interface_CreateFootballGame();
    while (!game.bGameOver) {
        Engine::Interface_UpdateFootballGame(kFixedStep);
        Engine::Interface_GetGameStateData(game);
    }
    Engine::Interface_DestroyFootballGame();
    return {.sides{statisticsOf(game, 0), statisticsOf(game, 1)}};
}

sSavedMatch playSides(const LiveSides& sides, eOzmMatchType type, int opponentLevel, int seed) {
    OzmLiveTeam::inst().MakeTeam(sides, type, opponentLevel);
    OzmLiveManager::inst().UpdateTeamData();
    return playHandedSides(seed);
}

int goalsFor(const sSavedMatch& match) {
    return match.sides[pairIndexOf(kUserSide)].iScore;
}

int goalsAgainst(const sSavedMatch& match) {
    return match.sides[pairIndexOf(kOpponentSide)].iScore;
}

}  // namespace ozm
