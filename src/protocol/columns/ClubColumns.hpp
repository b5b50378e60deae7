#pragma once

#include "protocol/columns/RecordForm.hpp"

namespace ozm {

/// The answer to every kind of log-in.
enum class eOzmMSGLogin {
    Account,
    ClubID,  // 0 or less: the account has no club yet
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGLogin> = oneRow("Login");

/// The answer to club creation.
enum class eOzmMSGCreateClub { Account, ClubID, ClubName, CreateTime, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGCreateClub> = oneRow("CreateClub");

/// The state of the day, which comes with the first club data after a log-in.
enum class eOzmMSGDaily {
    DailyCount,   // log-in days; also says where the cipher key starts in the login key
    DailyReward,  // 1: show the daily reward
    Banner,       // 1: show the banner
    LoginKey,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGDaily> = oneRow("Daily");

/// A club, the player's own or another. Each "Cool" column is the seconds left at the time of the reply.
enum class eOzmMSGClubInfo {
    ID,
    Name,
    CreateTime,
    ClubIntroduce,
    MannerPoint,
    MannerPointCool,
    Nation,
    Level,
    Exp,  // within the level
    AssociationID,
    AssociationName,
    AssociationEmblem,
    PlayerCardCount,
    CabinetCount,
    ExpansionPlayerCardCount,
    ExpansionCabinetCount,
    PlayerCardMaxCount,
    CabinetMaxCount,
    GP,
    SP,
    TP,
    HP,
    VIP,
    LumenLeagueLeagueID,
    WorldRankingPoint,
    MatchPoint,
    MatchPointCool,
    MatchPointCount,  // recovery items held
    ConditionPoint,
    ConditionPointCool,
    ConditionPointCount,  // recovery items held
    TeamEmblem,           // two digits each: background, symbol, front and back decoration
    TeamUniform,          // three digits each: home, away, goalkeeper
    TeamInstructionAttack,
    TeamInstructionDefense,
    TeamColor,
    Captain,  // the nine role holders' player ids, in the order of eOzmRolePos
    Striker,
    PlayMaker,
    ThrowerLeft,
    ThrowerRight,
    FreeKickerLeft,
    FreeKickerRight,
    CornerKickerLeft,
    CornerKickerRight,
    SocialSponser,  // each facility: level, seconds left of its upgrade, 1 when that can be collected
    SocialSponserCool,
    SocialSponserSuccess,
    SocialStadium,
    SocialStadiumCool,
    SocialStadiumSuccess,
    SocialStaff,
    SocialStaffCool,
    SocialStaffSuccess,
    FreeBuy,           // 1: a free purchase waits in the shop
    SubscriptionCool,  // of the advert-free period
    SubscriptionDay,
    AddExpItem,
    AddExpCool,
    QuickViewItem,
    QuickViewCool,
    FriendInvite,
    ChangeClubName,  // 1: the club may be renamed
    Tournament512WinCount,
    Tournament1024WinCount,
    AchieveAcrade,
    AchieveLeague,
    AchieveFriendly,
    AchieveTP,
    AchieveTraining,
    AchieveLeaguePoint,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGClubInfo> = oneRow("ClubInfo");

/// The public profile of another club.
enum class eOzmMSGChatClubInfo {
    ID,
    Name,
    ClubIntroduce,
    Nation,
    Level,
    Emblem,
    AssociationID,
    AssociationName,
    AssociationEmblem,
    WorldRankingPoint,
    WorldRankingRank,
    LumenLeagueLeagueID,
    LumenLeagueGroupID,
    LumenLeagueRank,
    Tournament512WinCount,
    Tournament1024WinCount,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChatClubInfo> = oneRow("ChatClubInfo");

/// One flag for each kind of news: 1 while there is something that the player has not seen.
enum class eOzmMSGMyClubAlarm {
    Tutorial,  // 1 while the tutorial is open
    Mail,
    Memo,
    Cabinet,
    Friend,
    Shop,
    Mission,
    WorldRankingNewSeason,
    LumenLeagueNewSeason,
    ChallengeNewSeason,
    Review,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGMyClubAlarm> = oneRow("MyClubAlarm");

/// A player card.
enum class eOzmMSGPlayer {
    ID,
    ClubID,
    ClubName,
    License,  // grade * 10000 + base player id
    CardType,
    Grade,
    GradeExp,
    Name,  // empty while the card has its base player's name
    Retire,
    Nation,
    Level,
    LevelExp,
    MaxLevel,
    Enhance,
    Formation,       // eOzmFormation
    PrivateTactics,  // 18 digits in the order of ePlayerInstruction; any other length means not set
    Equip1Type,
    Equip1PosType,
    Equip1Grade,  // below 1: nothing is worn
    Equip1Level,
    Equip1LevelFail,
    Equip1Socket,
    Equip2Type,
    Equip2PosType,
    Equip2Grade,
    Equip2Level,
    Equip2LevelFail,
    Equip2Socket,
    Equip3Type,
    Equip3PosType,
    Equip3Grade,
    Equip3Level,
    Equip3LevelFail,
    Equip3Socket,
    No,
    Height,
    Weight,
    Age,
    Position,  // eOzmPosition
    Race,
    Attack,  // the eight base abilities, in the order of eStat
    Defense,
    Dribble,
    Pass,
    Strength,
    Technique,
    Teamwork,
    Goalkeeper,
    Skill1,
    SkillLevel1,
    SkillSocket1,
    Skill2,
    SkillLevel2,
    SkillSocket2,
    Skill3,
    SkillLevel3,
    SkillSocket3,
    TrainingCampCool,  // seconds left of the running camp
    TrainingCamp1,     // each result: camp, gain, penalty, socket level
    TrainingCampAd1,
    TrainingCampPn1,
    TrainingCampSocket1,
    TrainingCamp2,
    TrainingCampAd2,
    TrainingCampPn2,
    TrainingCampSocket2,
    TrainingCamp3,
    TrainingCampAd3,
    TrainingCampPn3,
    TrainingCampSocket3,
    LumenLeagueTotalMatch,
    LumenLeagueTotalGoal,
    LumenLeagueTotalAssist,
    LumenLeagueSeasonMatch,
    LumenLeagueSeasonGoal,
    LumenLeagueSeasonAssist,
    WorldRankingTotalMatch,
    WorldRankingTotalGoal,
    WorldRankingTotalAssist,
    WorldRankingSeasonMatch,
    WorldRankingSeasonGoal,
    WorldRankingSeasonAssist,
    Locking,  // 1: locked
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGPlayer> = manyRows("PlayerList");

/// Prices that the server may change.
enum class eOzmMSGPriceChangeInfo {
    SocialUpgradeSP,
    AddupSP,
    CombineSP,
    TrainingCampSP,
    CabinetUpgradeSP,
    CabinetSellSP,
    ChangePlayerSkillGP,
    ChangeTrainingCampGP,
    TournamentJoinSP,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGPriceChangeInfo> = oneRow("PriceInfo");

}  // namespace ozm
