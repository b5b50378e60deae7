#pragma once

// The game's shared vocabulary. The numbers travel over the wire and stand in tables and files.

#include "platform/base/Enum.hpp"

namespace ozm {

/// The eight abilities of a card, in the order of every ability array.
enum class eStat { Attack, Defense, Dribble, Pass, Strength, Technique, Teamwork, Goalkeeper, Num };

enum class eOzmPosition { GK, DF, MF, ST };

enum class eOzmCardType { Normal = 1, Hero = 2, Exp = 11, Jorker = 12 };

// clang-format off
/// The slot of a card: a place on the pitch, a seat on the bench, or somewhere outside the squad.
enum class eOzmFormation {
    GK,
    DF0, DF1, DF2, DF3, DF4,
    DMF0, DMF1, DMF2, DMF3, DMF4,
    MF0, MF1, MF2, MF3, MF4,
    AMF0, AMF1, AMF2, AMF3, AMF4,
    ST0, ST1, ST2, ST3, ST4,
    Sub0, Sub1, Sub2, Sub3, Sub4, Sub5, Sub6,
    TrainingCamp = 999,
    Reserve = 1000,
    EXPCard = 1001,
    JokerCard = 1002,
};
// clang-format on

constexpr bool isStarter(eOzmFormation slot) {
    return slot >= eOzmFormation::GK && slot < eOzmFormation::Sub0;
}

/// Whether the slot is on the pitch or on the bench.
constexpr bool isInSquad(eOzmFormation slot) {
    return slot >= eOzmFormation::GK && slot <= eOzmFormation::Sub6;
}

enum class eOzmRolePos {
    None = -1,
    Captain,
    Striker,
    PlayMaker,
    ThrowerLeft,
    ThrowerRight,
    FreeKickerLeft,
    FreeKickerRight,
    CornerKickerLeft,
    CornerKickerRight,
    Num,
};

/// A squad has one instruction of each kind, a value below kTeamInstructionChoices.
enum class eTeamInstruction { Attack, Defense, Num };
inline constexpr int kTeamInstructionChoices = 5;

enum class eOzmSocketType { Item, Skill, Training };

enum class eOzmCabinetType { Normal = 1, Magic, Rare };

enum class eOzmWearType { Upper, Lower, Shoes };

enum class eOzmTrainingCamp {
    Spain = 1000,
    Korea,
    Brazil,
    Japan,
    China,
    Germany,
    Netherlands,
    England,
    Argentina,
    Italy,
    Count,
};

enum class eOzmMatchType {
    None = -1,
    Arcade,
    WorldRanking,
    Friendly,
    Tournament,
    LumenLeague,
    AMatch,
    Challenge
};

/// What one match costs in match points.
enum class eOzmMatchPointDecrement {
    Arcade = 5,
    Friendlies = 1,
    Friendlies_Rematch = 5,
    WorldRanking = 10,
    Tournament = 10,
    LumenLeague = 10,
    AMatch = 10,
    Challenge = 7,
};

/// What one match costs in condition points.
enum class eOzmMatchConditionDecrement {
    Arcade = 5,
    Friendlies = 0,
    Friendlies_Rematch = 0,
    WorldRanking = 10,
    Tournament = 0,
    LumenLeague = 10,
    AMatch = 10,
    Challenge = 10,
};

enum class eOzmTournamentType { Tournament512, Tournament1024 };

enum class eLiveCamMode { Dynamic1, Static1, Top, Num };

/// The club's facilities.
enum class eOzmClubSocial { None, Sponser, Stadium, Staff, Count };

enum class eEmblemPart { BG, Symbol, DecoFront, DecoBack };

enum class eUniformSets { Home, Away, GK };

enum class eOzmBuffEventID {
    ClubEXP = 1,
    PlayerEXP,
    MatchResultSP,
    PlayerAddup,
    PlayerCombine,
    EquipUpgrade,
    EquipCombine,
    SocketEnhance,
};

enum class eOzmInventory { All = 0, Socket = 101, AutoMatch, EquipUgrade, ShuffleLock };

enum class eOzmChatType { Normal, Whisper, Association, Notice = 10, SystemNotice, Boast = 20 };

enum class eOzmFriendState { None = 0, Complete = 10, Request = 20, Receive = 30 };

enum class eOzmAssociationBuilding {
    None,
    FootballStadium,
    TrainingCenter,
    TicketOffice,
    HallOfFame,
    ClubOffice,
    Count,
};

}  // namespace ozm
