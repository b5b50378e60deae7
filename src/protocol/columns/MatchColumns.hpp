#pragma once

#include "protocol/columns/RecordForm.hpp"

namespace ozm {

/// The club's result in the world-ranking season that has just ended.
enum class eOzmMSGWorldRankingNewSeason { SeasonYear, SeasonRound, SeasonPoint, SeasonRank, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGWorldRankingNewSeason> = oneRow("NewSeason");

/// The club's result in the league season that has just ended.
enum class eOzmMSGLumenLeagueNewSeason {
    SeasonYear,
    SeasonRound,
    SeasonLeagueID,
    SeasonGroupID,
    SeasonRank,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGLumenLeagueNewSeason> = oneRow("NewTQSeason");

/// The club's result in the challenge season that has just ended.
enum class eOzmMSGChallengeNewSeason {
    SeasonYear,
    SeasonRound,
    SeasonAreaID,
    SeasonWin,
    SeasonWinRank,
    SeasonWinTotalRank,
    SeasonMaxCount,
    SeasonMaxCountRank,
    SeasonMaxCountTotalRank,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChallengeNewSeason> = oneRow("NewInfinitySeason");

/// A player's season in a ranking of players. The columns mean what they do on a card.
enum class eOzmMSGRecordPlayer {
    ID,
    ClubID,
    ClubName,
    License,
    CardType,
    Grade,
    Name,
    Level,
    Enhance,
    Formation,
    Position,
    LumenLeagueSeasonMatch,
    LumenLeagueSeasonGoal,
    LumenLeagueSeasonAssist,
    WorldRankingSeasonMatch,
    WorldRankingSeasonGoal,
    WorldRankingSeasonAssist,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGRecordPlayer> = manyRows("RecordPlayerList");

/// One player's abilities for a match. The own 18 come first in squad order, then the opponent's.
enum class eOzmMSGMatchAddStats {
    ClubID,
    PlayerID,
    Attack,
    Defense,
    Dribble,
    Pass,
    Strength,
    Technique,
    Teamwork,
    Goalkeeper,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGMatchAddStats> = manyRows("MatchAddStatsList");

/// A stage of the arcade ladder.
enum class eOzmMSGArcade { ID, CompleteProgress, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGArcade> = manyRows("ArcadeList");

/// The five missions of an arcade stage: "Clear" once met, "Complete" once the reward is taken.
enum class eOzmMSGArcadeMission {
    ID,
    Clear0,
    Complete0,
    Clear1,
    Complete1,
    Clear2,
    Complete2,
    Clear3,
    Complete3,
    Clear4,
    Complete4,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGArcadeMission> = manyRows("ArcadeMissionList");

/// A club in the world ranking.
enum class eOzmMSGWorldRankingRanker {
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    Emblem,
    Point,
    Win,
    Draw,
    Lose,
    Goals,
    Conceded,
    PrevPoint,
    PrevRank,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGWorldRankingRanker> = manyRows("LeagueRankerList");

/// A past world-ranking season of the club.
enum class eOzmMSGWorldRankingSeasonHistory { Year, Round, Point, Win, Draw, Lose, Rank, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGWorldRankingSeasonHistory> =
    manyRows("LeagueSeasonHistoryList");

/// A past league season of the club.
enum class eOzmMSGLumenLeagueSeasonHistory { Year, Round, LeagueID, GroupID, Win, Draw, Lose, Rank, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGLumenLeagueSeasonHistory> =
    manyRows("TQLeagueSeasonHistoryList");

/// A past world-ranking match.
enum class eOzmMSGMatchHistory {
    MatchClubID,
    MatchClubName,
    HomeScore,
    AwayScore,
    MatchTime,  // year-month-day hour:minute:second
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGMatchHistory> = manyRows("MatchHistoryList");

/// The world ranking as the home screen sums it up.
enum class eOzmMSGHomeWorldRankingInfo {
    Year,
    Round,
    Off,  // not 0 between seasons
    Join,
    Point,
    Rank,
    Win,
    Draw,
    Lose,
    MatchCount,
    PrevPoint,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGHomeWorldRankingInfo> = oneRow("HomeLeagueInfo");

/// The league as the home screen sums it up.
enum class eOzmMSGHomeLumenLeagueInfo {
    Year,
    Round,
    Off,       // not 0 between seasons
    LeagueID,  // 0: no league yet
    GroupID,
    Rank,
    Win,
    Draw,
    Lose,
    MatchCount,
    PrevRank,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGHomeLumenLeagueInfo> = oneRow("HomeTQLeagueInfo");

/// The challenge map as the home screen sums it up.
enum class eOzmMSGHomeChallengeInfo {
    Year,
    Round,
    Off,  // not 0 between seasons
    AreaID,
    Rank,
    TotalRank,
    CurCount,  // the current run
    MaxCount,
    PrevRank,
    PrevTotalRank,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGHomeChallengeInfo> = oneRow("HomeInfinityInfo");

/// One tournament as the home screen sums it up.
enum class eOzmMSGHomeTournamentInfo {
    Type,
    Open,  // 0 not yet, 1 entries open, 2 playing, 3 finished
    Join,
    Round,
    Rank,
    WinnerClubID,
    WinnerClubName,
    WinnerClubNation,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGHomeTournamentInfo> = manyRows("HomeTournamentInfoList");

/// The club's state in one tournament.
enum class eOzmMSGTournamentInfo {
    Type,
    Open,  // 0 not yet, 1 entries open, 2 playing, 3 finished
    Join,
    Round,
    MatchClubID,
    MatchClubName,
    MatchClubNation,
    Rank,
    WinnerClubID,
    WinnerClubName,
    WinnerClubNation,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGTournamentInfo> = manyRows("TournamentInfoList");

/// The level reached against one national team.
enum class eOzmMSGATeamInfo { ATeamID, ATeamLevel, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGATeamInfo> = manyRows("ATeamInfoList");

/// A club in the ranking of national-team matches.
enum class eOzmMSGATeamRanker { ClubID, ClubName, ClubNation, ClubLevel, Rank, TotalLevel, Emblem, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGATeamRanker> = manyRows("ATeamRankerList");

/// The club's state on the challenge map.
enum class eOzmMSGChallengeInfo {
    Year,
    Round,
    Off,  // not 0 between seasons
    AreaID,
    Win,
    CurCount,  // the current run
    MaxCount,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChallengeInfo> = oneRow("InfinityInfo");

/// A challenge area, with its club of most wins and its club of the best run.
enum class eOzmMSGChallengeAreaInfo {
    AreaID,
    AreaJoinCount,
    WinClubID,
    WinClubName,
    WinClubNation,
    WinClubLevel,
    Win,
    WinEmblem,
    MaxCountClubID,
    MaxCountClubName,
    MaxCountClubNation,
    MaxCountClubLevel,
    MaxCount,
    MaxCountEmblem,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChallengeAreaInfo> = manyRows("InfinityAreaInfoList");

/// A club in a challenge ranking.
enum class eOzmMSGChallengeRanker {
    RangeID,
    AreaID,
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    Rank,
    Count,
    Emblem,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChallengeRanker> = manyRows("InfinityRankerList");

/// The experience that a match gave the club, and each of its players.
enum class eOzmMSGMatchExp { ClubExp, PlayerExp, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGMatchExp> = oneRow("MatchExp");

/// A match, with the three rewards that it offers.
enum class eOzmMSGMatchResult {
    ID,
    HomeClubID,
    HomeClubName,
    HomeClubEmblem,
    HomeScore,
    AwayClubID,
    AwayClubName,
    AwayClubEmblem,
    AwayScore,
    RewardItem0,
    RewardItemType0,
    RewardItemCount0,
    RewardItemParam0,
    RewardItem1,
    RewardItemType1,
    RewardItemCount1,
    RewardItemParam1,
    RewardItem2,
    RewardItemType2,
    RewardItemCount2,
    RewardItemParam2,
    MatchTime,  // year-month-day hour:minute:second
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGMatchResult> = manyRows("MatchResultList");

/// A tournament match.
enum class eOzmMSGTournamentMatchResult {
    ID,
    HomeClubID,
    HomeClubName,
    HomeClubNation,
    HomeClubEmblem,
    HomeScore,
    AwayClubID,
    AwayClubName,
    AwayClubNation,
    AwayClubEmblem,
    AwayScore,
    Round,
    MatchTime,  // year-month-day hour:minute:second
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGTournamentMatchResult> = manyRows("TournamentMatchResultList");

/// The club's state in the world ranking.
enum class eOzmMSGWorldRankingInfo {
    Year,
    Round,
    Off,  // not 0 between seasons
    Join,
    DailyMatchCount,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGWorldRankingInfo> = oneRow("LeagueInfo");

/// The points earned on one day of the season.
enum class eOzmMSGWorldRankingDaily { Daily, Point, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGWorldRankingDaily> = manyRows("LeagueDailyList");

/// The club's state in the league.
enum class eOzmMSGLumenLeagueInfo {
    Year,
    Round,
    Off,  // not 0 between seasons
    League,
    Group,
    Daily,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGLumenLeagueInfo> = oneRow("TQLeagueInfo");

/// A club in the table of a league group.
enum class eOzmMSGLumenLeagueClub {
    Daily,
    Rank,
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    Emblem,
    Win,
    Draw,
    Lose,
    Goals,
    Conceded,
    MatchState,  // today's match against it: 0 none, 1 open, 2 won, 3 drawn, 4 lost
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGLumenLeagueClub> = manyRows("TQLeagueClubList");

/// A club's final ranks of the last seasons; 0 where it had none.
enum class eOzmMSGLastSeasonRankInfo {
    ClubID,
    ATeamRank,
    WorldRankingRank,
    LumenLeagueRank,
    ChallengeRank,
    ChallengeTotalRank,
    Tournament512Rank,
    Tournament1024Rank,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGLastSeasonRankInfo> = oneRow("LastSeasonRankInfo");

}  // namespace ozm
