/*
 * Gathers two sides call by call, builds a match from them and passes later calls on to it. A
 * side's club call must come first, since it wipes the tactics and players given before. Changes
 * during a match go to the match alone, so the next one starts from the gathered sides again. Team
 * and player numbers are checked here, before they are used as indices further in.
 */
#include "starvane/Starvane.hpp"

#include <cstdlib>
#include <optional>
#include <random>

#include "starvane/Match.hpp"
#include "starvane/Records.hpp"

namespace ozm {
namespace {

using namespace starvane;

/// The entry points carry no handle, so the library keeps the sides and the one match itself.
struct Engine {
    std::array<Side, kTeams> sides;
    // Also the slot that the side's next player will take.
    std::array<std::size_t, kTeams> playersGiven{};
    std::optional<Match> match;
};

Engine engine;

bool isTeam(int team) {
    return team >= 0 && team < kTeams;
}
bool isPlayer(int number) {
    return number >= 0 && number < kTeams * kSquadSize;
}

// Text that is not a number parses as 0, which is still a fixed seed.
std::uint64_t chooseSeed() {
    const char* fixed = std::getenv("STARVANE_SEED");
    return fixed ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
}

}  // namespace

void Interface_SetClubData(std::int32_t iTeam, OZM_CLUB) {
    if (!isTeam(iTeam)) return;
    engine.sides[iTeam] = {};
    engine.playersGiven[iTeam] = 0;
}

void Interface_SetArticlesData(std::int32_t iTeam, OZM_TACTICS kData) {
    if (isTeam(iTeam)) engine.sides[iTeam].tactics = kData;
}

// Slots follow the order of arrival: the first eleven players start, the twelfth gets slot 11 on
// the bench, and a nineteenth is ignored.
void Interface_SetPRData(std::int32_t iTeam, OZM_PLAYER kData) {
    if (!isTeam(iTeam) || engine.playersGiven[iTeam] == kSquadSize) return;
    engine.sides[iTeam].players[engine.playersGiven[iTeam]++] = kData;
}

std::int32_t Interface_CreateFootballGame() {
    // A match that is still running is destroyed and replaced.
    engine.match.emplace(engine.sides, chooseSeed());
    return 1;
}

void Interface_DestroyFootballGame() {
    engine.match.reset();
}

void Interface_UpdateFootballGame(float fAccumTime) {
    if (engine.match) engine.match->update(fAccumTime);
}

void Interface_ArticlesDataChange(std::int32_t team, OZM_TACTICS kData) {
    if (engine.match && isTeam(team)) engine.match->changeTactics(team, kData);
}

// Numbers 20 and 30 are slots 2 and 12 of team 1 and are exchanged; 17 and 18 belong to different
// teams, so nothing happens.
void Interface_SetPlayerSwap(std::int32_t inPlayer, std::int32_t outPlayer) {
    const int team = inPlayer / kSquadSize;
    if (!engine.match || !isPlayer(inPlayer) || !isPlayer(outPlayer) || outPlayer / kSquadSize != team)
        return;
    engine.match->swapCards(team, inPlayer % kSquadSize, outPlayer % kSquadSize);
}

void Interface_SetStatDataByType(std::int32_t, std::int32_t) {}

// The neutral record sets w to 1, because four zeros are not a rotation.
void Interface_GetPRData(std::int32_t nIndex, sPlayerData* kRet) {
    if (!kRet) return;
    const bool known = engine.match && isPlayer(nIndex);
    *kRet = known ? engine.match->playerData(nIndex / kSquadSize, nIndex % kSquadSize)
                  : sPlayerData{.kQuternion = {0, 0, 0, 1}};
}

void Interface_GetPRDataFinal(std::int32_t nIndex, sPlayerData* kRet) {
    Interface_GetPRData(nIndex, kRet);
}

void Interface_GetBallData(sBallData* kRet) {
    if (kRet) *kRet = engine.match ? engine.match->ballData() : ballRecord({}, 0);
}

// Without a match, the foul and the assistant need explicit values: zero would mean a tackle and
// player 0.
void Interface_GetGameStateData(sGameState* pData) {
    if (!pData) return;
    *pData = engine.match ? engine.match->gameState()
                          : sGameState{.eFoulType = eNotiFoulKind::NONE, .assistPlayerIndex = -1};
}

void Interface_GetDebugData(sDebugData*) {}

}  // namespace ozm
