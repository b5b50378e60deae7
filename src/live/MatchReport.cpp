/*
 * Carries a match result between the broadcast, its stored form and the server. finishedMatch()
 * gathers the result id, the opponent and both sides' figures into one sSavedMatch, and
 * restoreMatch() puts the id and the opponent back where later requests look for them. The mission
 * check reads the stored form, so a restored match is judged just like one that has only now
 * ended.
 */
#include "live/MatchReport.hpp"

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/MatchRules.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

using ArcadeRules::kEventMission;
using ArcadeRules::kMissionsPerStage;

}  // namespace

// The values fill Statistics by position, so their order must follow the order of its fields.
sSavedMatch::Statistics statisticsOf(const sGameState& game, int pair) {
    return {game.iScore[pair],          game.iShootCount[pair],   game.iShootOnTarget[pair],
            game.iFoulCount[pair],      game.iPassAll[pair],      game.iPassSuccess[pair],
            game.iPassRate[pair],       game.iPossetion[pair],    game.iCornerKicks[pair],
            game.iFreeKicks[pair],      game.iPenaltyKicks[pair], game.iTacklesAll[pair],
            game.iTacklesSuccess[pair], game.iTacklesRate[pair],  game.iIntercepting[pair]};
}

sSavedMatch finishedMatch() {
    OzmLiveManager& live = OzmLiveManager::inst();
    const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    const sGameState& game = live.liveRoot().m_State;
    // The sides keep the engine's pair order, which need not start with the user; readers pick a
    // side through pairIndexOf().
    sSavedMatch match{.m_nMatchResultID = OzmWebServer::inst().m_nMatchResultID,
                      .eMatchType = opponent.eMatchType,
                      .iClubID = opponent.iClubID,
                      .szName = opponent.szName,
                      .iEmblem = opponent.iEmblem,
                      .sides{statisticsOf(game, 0), statisticsOf(game, 1)}};
    for (const OzmLivePlayer* model : live.m_cLiveInfo.allPlayerModel) {
        if (model->m_bIsPlayed && model->m_iTeam == kUserSide) {
            match.records.push_back({model->m_iPlayerID, model->m_iGoals, model->m_iAssists});
        }
    }
    return match;
}

// Figures and records stay in `match`; callers that need them read them from there.
void restoreMatch(const sSavedMatch& match) {
    OzmWebServer::inst().m_nMatchResultID = match.m_nMatchResultID;
    OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    opponent.eMatchType = match.eMatchType;
    opponent.iClubID = match.iClubID;
    opponent.szName = match.szName;
    opponent.iEmblem = match.iEmblem;
}

bool IsMissionClear(const sDataArcadeMission& data, const sSavedMatch& match) {
    const sSavedMatch::Statistics& own = match.sides[pairIndexOf(kUserSide)];
    // All four demands must hold. Possession alone has one point of slack: with 55 demanded, 54
    // passes (54 + 1 >= 55) and 53 fails.
    return own.iScore >= data.iScore && own.iPossetion + 1 >= data.iPossetion &&
           own.iShootCount >= data.iShooting && own.iPassRate >= data.iPassSuccessRate;
}

void reportArcadeMissions(const sSavedMatch& match) {
    const Table<sDataArcadeMission>& missions = OzmDataManager::inst().m_mapArcadeMission;
    std::array<int, kMissionsPerStage> cleared{};
    if (isArcadeEventStage(match.iClubID)) {
        // Without a row for the event mission, no request is sent at all.
        if (!missions.contains(kEventMission)) return;
        cleared[0] = IsMissionClear(missions[kEventMission], match);
    } else {
        // Missions take their slots by row order. With fewer rows than slots, the remaining slots
        // stay 0, the same as a mission not met.
        for (int index = 0; index < std::min(kMissionsPerStage, missions.size()); ++index) {
            cleared[index] = IsMissionClear(missions.rows()[index], match);
        }
    }
    OzmWebServer::inst().RequestArcadeMissionClear(match.iClubID, cleared);
}

}  // namespace ozm
