#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "starvane/Starvane.hpp"

namespace ozm {

/// The match engine's library, or one of its entry points, cannot be found.
class EngineMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The only caller of the match engine. The library is loaded from the program's folder on first need, and
/// each entry point is bound on its first call for the rest of the process. Any call may throw EngineMissing.
class OzmLiveMarshalling {
public:
    OzmLiveMarshalling() = delete;

    static int Interface_CreateFootballGame();
    static void Interface_DestroyFootballGame();
    static void Interface_UpdateFootballGame(float fAccumTime);

    static void Interface_SetClubData(int iTeam, const OZM_CLUB& kData);
    static void Interface_SetArticlesData(int iTeam, const OZM_TACTICS& kData);
    static void Interface_SetPRData(int iTeam, const OZM_PLAYER& kData);
    static void Interface_ArticlesDataChange(int team, const OZM_TACTICS& kData);
    static void Interface_SetPlayerSwap(int inPlayer, int outPlayer);
    static void Interface_SetStatDataByType(int iTeam, int iType);

    static void Interface_GetPRData(int nIndex, sPlayerData& kRet);
    static void Interface_GetPRDataFinal(int nIndex, sPlayerData& kRet);
    static void Interface_GetBallData(sBallData& kRet);
    static void Interface_GetGameStateData(sGameState& pData);
    static void Interface_GetDebugData(sDebugData& pData);
};

/// Writes a UTF-8 text into a record's name field: as many UTF-16 units as leave room for a 0, then zeros.
void setEngineText(std::span<char16_t> field, std::string_view text);

}  // namespace ozm
