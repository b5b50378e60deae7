#pragma once

#include "protocol/columns/MatchColumns.hpp"
#include "server/records/Record.hpp"

namespace ozm {

using CWorldRankingNewSeason = Record<eOzmMSGWorldRankingNewSeason>;
using CLumenLeagueNewSeason = Record<eOzmMSGLumenLeagueNewSeason>;
using CChallengeNewSeason = Record<eOzmMSGChallengeNewSeason>;
using CHomeWorldRankingInfo = Record<eOzmMSGHomeWorldRankingInfo>;
using CHomeLumenLeagueInfo = Record<eOzmMSGHomeLumenLeagueInfo>;
using CHomeChallengeInfo = Record<eOzmMSGHomeChallengeInfo>;
using CChallengeInfo = Record<eOzmMSGChallengeInfo>;
using CMatchExp = Record<eOzmMSGMatchExp>;
using CWorldRankingInfo = Record<eOzmMSGWorldRankingInfo>;
using CLumenLeagueInfo = Record<eOzmMSGLumenLeagueInfo>;
using CLastSeasonRankInfo = Record<eOzmMSGLastSeasonRankInfo>;

using CRecordPlayer = Record<eOzmMSGRecordPlayer>;
using CRecordPlayerList = RecordList<CRecordPlayer>;
using CMatchAddStats = Record<eOzmMSGMatchAddStats>;
using CMatchAddStatsList = RecordList<CMatchAddStats>;
using CArcade = Record<eOzmMSGArcade>;
using CArcadeList = RecordList<CArcade>;
using CArcadeMission = Record<eOzmMSGArcadeMission>;
using CArcadeMissionList = RecordList<CArcadeMission>;
using CWorldRankingRanker = Record<eOzmMSGWorldRankingRanker>;
using CWorldRankingRankerList = RecordList<CWorldRankingRanker>;
using CWorldRankingSeasonHistory = Record<eOzmMSGWorldRankingSeasonHistory>;
using CWorldRankingSeasonHistoryList = RecordList<CWorldRankingSeasonHistory>;
using CLumenLeagueSeasonHistory = Record<eOzmMSGLumenLeagueSeasonHistory>;
using CLumenLeagueSeasonHistoryList = RecordList<CLumenLeagueSeasonHistory>;
using CMatchHistory = Record<eOzmMSGMatchHistory>;
using CMatchHistoryList = RecordList<CMatchHistory>;
using CHomeTournamentInfo = Record<eOzmMSGHomeTournamentInfo>;
using CHomeTournamentInfoList = RecordList<CHomeTournamentInfo>;
using CTournamentInfo = Record<eOzmMSGTournamentInfo>;
using CTournamentInfoList = RecordList<CTournamentInfo>;
using CATeamInfo = Record<eOzmMSGATeamInfo>;
using CATeamInfoList = RecordList<CATeamInfo>;
using CATeamRanker = Record<eOzmMSGATeamRanker>;
using CATeamRankerList = RecordList<CATeamRanker>;
using CChallengeAreaInfo = Record<eOzmMSGChallengeAreaInfo>;
using CChallengeAreaInfoList = RecordList<CChallengeAreaInfo>;
using CChallengeRanker = Record<eOzmMSGChallengeRanker>;
using CChallengeRankerList = RecordList<CChallengeRanker>;
using CMatchResult = Record<eOzmMSGMatchResult>;
using CMatchResultList = RecordList<CMatchResult>;
using CTournamentMatchResult = Record<eOzmMSGTournamentMatchResult>;
using CTournamentMatchResultList = RecordList<CTournamentMatchResult>;
using CWorldRankingDaily = Record<eOzmMSGWorldRankingDaily>;
using CWorldRankingDailyList = RecordList<CWorldRankingDaily>;
using CLumenLeagueClub = Record<eOzmMSGLumenLeagueClub>;
using CLumenLeagueClubList = RecordList<CLumenLeagueClub>;

}  // namespace ozm
