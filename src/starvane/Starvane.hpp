#pragma once

// The public face of Starvane, the match engine: its records, their vocabulary and its 14 entry points.
//
// Space. Metres, left-handed, y up, origin on the centre spot, x along the pitch. Team 0 (the user) defends
// +x in the first half, with grid column 0 at -z. A body's rotation is a turn about y only; unturned, it
// faces +z and its right hand is at +x. Time. Seconds are engine seconds. Reads between the engine's own
// ticks are interpolated, so motion is smooth at any step. Positions jump only while play is stopped, when
// the ball and latecomers are placed for a restart. Numbers. A player is team * 18 + slot; slots 0 to 10
// start. Pairs in sGameState have the user at [1].

#include <array>
#include <cstdint>

namespace ozm {

namespace starvane {

inline constexpr int kTeams = 2;
inline constexpr int kSquadSize = 18;
inline constexpr int kStarters = 11;

inline constexpr float kPitchLength = 105.0f;
inline constexpr float kPitchWidth = 68.0f;
inline constexpr float kGoalWidth = 7.32f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kGoalDepth = 2.0f;    ///< from the goal line to the back of the net
inline constexpr float kBallRadius = 0.15f;  ///< also the y of a resting ball

/// At the contact of a kick with a ball he has under control, the ball is this far straight ahead of the
/// player.
inline constexpr float kKickReach = 0.5f;

}  // namespace starvane

// clang-format off

/// A match runs BeforeKickOff, PlayIng ... HalfTimeScene, HalfTime, BeforeKickOff, PlayIng ... GameOver.
/// A goal is Goal (3 s), Celemony, PlayIng. A foul is Whistle or Offside, then its kick. Of the set pieces only the
/// middle value of each three is reported, until the ball is struck. Every state lasts at least half a second.
enum class ePlayState : std::int32_t {
    BeforeKickOff, PlayIng, Goal, GameOver, HalfTime, Celemony, HalfTimeScene,
    FreeKick_Short, FreeKick, FreeKick_Long,
    IndirectFreeKick_Short, IndirectFreeKick, IndirectFreeKick_Long,
    ThrowIn_Short, ThrowIn, ThrowIn_Long,
    Corners_Short, Corners, Corners_Long,
    ShortGoalKick, GoalKick, LongGoalKick,
    GK_Catch_Short, GK_Catch, GK_Catch_Long,
    ShortPenaltyKick, PenaltyKick, LongPenaltyKick,
    Whistle, Card_Yellow, Card_Red, Card_Red_By_Yellow, Injury, Offside, ChangePlayer, Max
};

enum class eNotiFoulKind : std::int32_t { TACKLE, COLLISION, OFFSIDE, NONE };

enum class eFMT16Type : std::int32_t { FC, FL, FR, AMC, AML, AMR, MC, ML, MR, DMC, DML, DMR, DC, DL, DR, GK, Num };

enum class eAbilType : std::int32_t {
    Att_Finish, Att_Shoot, Att_Dribble, Att_Decision, Att_Offtheball, Att_Determination,
    Def_Marking, Def_Tackle, Def_Positioning, Def_Preceding, Def_Positiveness, Def_Concentration,
    Tec_Trapping, Tec_Pass, Tec_Cross, Tec_Heading, Tec_Technique, Tec_Leadership,
    Phy_Accelation, Phy_Agility, Phy_Balance, Phy_Strength, Phy_Velocity, Phy_Stamina,
    GK_Handling, GK_OneToOne, GK_AerialAbility, GK_Communication, GK_Reflex, GK_GoalKick, End
};

enum class eFmtHorizon : std::int32_t { WingL, CenterL, CenterC, CenterR, WingR, Max };
enum class eFmtVertical : std::int32_t { FW, AM, MF, DM, DF, GK, Max };

/// What the values of OZM_TACTICS::iAttackStyle and iDefenseStyle mean. Any other value plays as Balanced.
enum class AttackStyle : std::int32_t { Balanced, CounterAttack, ThroughTheMiddle, WingPlay, LongBall };
enum class DefenseStyle : std::int32_t { Balanced, ManMarking, Zonal, HighPress, DeepBlock };

/// A player's personal instructions, each a digit from 1 to 5. The usual code is 332522345233121321.
enum class ePlayerInstruction : std::int32_t {
    AttackLineHeight,  ///< 1 pushes up ... 5 stays deep
    AttackLineWidth,   ///< 1 wide ... 5 narrow
    DribbleRating,     ///< 1 rarely, 2 normally, 3 often (4 and 5 more so)
    AttackDirection,   ///< 1 left, 2 right, 3 centre, 4 both wings, 5 anywhere
    ThroughPassRating, ///< as DribbleRating
    CrossRating,       ///< as DribbleRating
    CrossFrom,         ///< 1 the byline, 2 deep, 3 to 5 either
    CrossTo,           ///< 1 near post, 2 far post, 3 centre, 4 and 5 the best-placed player
    PassType,          ///< 1 very short, 2 short, 3 direct, 4 long, 5 mixed
    OverlapRating,     ///< as DribbleRating
    DefenseLineHeight, ///< 1 pushes up ... 5 stays deep
    DefenseLineWidth,  ///< 1 wide ... 5 narrow
    CounterAttack,     ///< 1 off, 2 to 5 breaks forward when the ball is won
    DefenseTempo,      ///< 1 stands off, 2 normal, 3 to 5 closes down ever faster
    DefenseType,       ///< 1 zonal, 2 to 5 man to man
    PressRange,        ///< 1 only close by ... 3 normal ... 5 far from his place
    Tackle,            ///< 1 careful, 2 normal, 3 hard (4 and 5 more so)
    OffsideTrap,       ///< 1 off, 2 to 5 holds the line instead of following a runner
    End
};

enum class ePersonalSetPiece : std::int32_t {
    FreeKickAtk, FreeKickDef, CornerKickAtk, CornerKickDef, ThrowInKickAtk, ThrowInKickDef, Total
};
enum class FreeKickAtk : std::int32_t { Defence, ReadyAttack, FakeWall, DisturbGK, BehindKicker, Total };
enum class FreeKickDef : std::int32_t { Mark, HalfLine, Wall, ClosePost, FarPost, InPenaltyBox, Total };
enum class CornerKickAtk : std::int32_t {
    Defence, ReadyAttack, DisturbGK, BehindKicker, ClosePost, FarPost, LooseBall, Penalty, Total
};
enum class CornerKickDef : std::int32_t { Mark, HalfLine, ClosePost, FarPost, CloseKicker, Penalty, Total };
enum class ThrowInAtk : std::int32_t { NearThrower, ReadyAttack, Defence, Total };
enum class ThrowInDef : std::int32_t { NearThrower, Defence, MarkPlayer, Total };

/// How a player moves; his pace is the length of sPlayerData::kVal (up to about 9.5 m/s).
/// fAnimMoveParam1 is always the direction of travel in degrees from where he faces: -180 to 180, positive to
/// his right, 0 at rest. fAnimMoveParam2 is 0 unless stated.
enum class eAnimMoveType : std::int32_t {
    IDLE = 0,               ///< stands, walks or runs forwards
    IDLE_DEFENCE = 1,       ///< crouched in front of the ball carrier, nearly still
    MOVE_SIDE = 1000,       ///< steps sideways
    MOVE_BACK = 2000,       ///< steps backwards
    MOVE_DRIBBLE = 3000,    ///< has the ball at his feet; param 2 runs from 0 (a touch) to 1 (the next touch)
    GK_IDLE = 10000,        ///< a keeper at ease, moving in any direction; set and crouched while GK_Tense(_2)
    GK_IDLE_DANGER = 10100, ///< a keeper who has just gathered the ball; param 2 is its height in metres
    GK_IDLE_BALL = 10200,   ///< a keeper standing or walking with the ball in his hands; param 2 as above
};

/// What a player does, on top of how he moves.
///
/// sPlayerData::iAnimParamEx is the action's clock: milliseconds since the moment of contact with the ball,
/// negative before it. Pose the figure from this clock and the limb meets the ball at 0. An action may begin
/// anywhere in its wind-up (a reflex begins at 0), its clock may be corrected by a few ticks just before contact,
/// and the next action may cut its recovery short. The ranges are given below. kPos stays on the ground (y 0)
/// and keeps moving during slides and dives; jumps and falls are the figure's own.
///
/// "Foot" is 0 for the right and 1 for the left. "Direction" is in degrees from where he faces, -180 to 180,
/// positive to his right. "Height" is the ball's y at contact, in metres.
enum class eAnimStateType : std::int32_t {
    NOTTING = 0,
    KICK = 5000,           ///< -600 to 350 (the swing is the last 250). 1: eAnimKick. 2: foot
    TRAPPING = 6000,       ///< -250 to 250. 1: height, 0.15 to 1.5 (foot, thigh, chest). 2: foot
    THROW = 7000,          ///< throw-in or keeper's throw. 1: 0 while the ball is held overhead (the clock waits
                           ///< at -400), 1 during the throw, -400 to 400
    HEADING = 8000,        ///< -300 to 400. 1: direction in which the ball is sent. 2: height, 1.5 to 2.7
    TACKLE = 9000,         ///< 1: direction of the ball. 2: 0 standing, -200 to 350; 1 sliding, -300 to 900
    GK_PUNCH = 11000,      ///< a dive or leap that parries or misses, -400 to 900. 1: direction of the ball
                           ///< (about -90 or 90 for a full dive, 0 straight up or ahead). 2: height, 0.15 to 2.9
    GK_CATCH = 12000,      ///< a catch on his feet, -400 to 500. Parameters as GK_PUNCH
    GK_CATCH_MOVE = 12500, ///< a diving catch, -400 to 900. Parameters as GK_PUNCH
    GK_TACKLE = 13000,     ///< a dive at the carrier's feet, -300 to 900. Parameters as GK_PUNCH
    GK_GOAL = 14000,       ///< the beaten keeper's dejection, 0 to 3000. No parameters
};

/// INSTEP: a driven shot or clearance. INSIDE: placed. OUTSIDE: flicked across the body. INFRONT: lofted or
/// curled. TOE: poked. 02: the same kick made first time. INTERCEPT: a leg stuck out to block.
enum class eAnimKick : std::int32_t {
    INSTEPKICK01 = 50000, TOEKICK01 = 50100, OUTSIDEKICK01 = 50200, OUTSIDEKICK02 = 50210,
    INSIDEKICK01 = 50300, INSIDEKICK02 = 50310, INFRONTKICK01 = 50400, INFRONTKICK02 = 50410,
    INSIDEPASS01 = 60000, INSIDEPASS02 = 60010, OUTSIDEPASS01 = 60100, OUTSIDEPASS02 = 60110,
    INSTEPPASS01 = 60200, INTERCEPT = 60300, KICKOFF1 = 70000, KICKOFF2 = 70010,
    SETPIECEKICK_FAST = 80000, SETPIECEKICK_NORMAL = 80010, SETPIECEKICK_SLOW = 80020
};

/// What a player is trying to do. `celemony` marks those who celebrate a goal.
enum class eAIStrategy : std::int32_t {
    BallChase, PosStay, FindSpace, dribble, staythere, goingout, Attention, ChasePlayer, MarkPlayer, LookPlayer,
    ReadyDefence, CheckPlayer, MarkPlayerToDelay, MarkPlayerIn4m, KeepInCheckPlayer, celemony,
    GK_Pressing, GK_Approach_Lv1, GK_Approach_Lv2, GK_Approach_Lv3, GK_Approach_Lv4,
    GK_InPenalty_Lv1, GK_InPenalty_Lv2, GK_InPenalty_Lv3,
    GK_InPenaltyOneVsOne_Lv1, GK_InPenaltyOneVsOne_Lv2, GK_InPenaltyOneVsOne_Lv3,
    GK_Clearing, GK_Retry, GK_CrossCutting, GK_Tense, GK_Tense_2, GK_MoveCenter, GK_Return,
    SetPiece_Att_Roaming, SetPiece_Def_Roaming, CreationSpace, PlayReservedTatics,
    callplay_TypeThrough, callplay_TypeBack, CreationSpace_PassReceive, CreationSpace_AreaCover,
    OffBall, OffBall_FW, OffBall_AM, OffBall_MF, OffBall_DM, OffBall_DF, OffBall_TargetMan,
    OffBall_ClearPassRoute, OffBall_KeepInterval, OffBall_ThroughPass, OffBall_SidePlay, OffBall_HugTouchline,
    OffBall_CutInside, OffBall_CutOutside, OffBall_TwoVsOnePass, OffBall_Assault2ndLine,
    OffBall_BreakThroughOffsideLine, OffBall_Reserved, Defense_FW, Defense_AM, Defense_MF, Defense_DF, Max
};

// clang-format on

struct OZM_CLUB {
    std::array<char16_t, 32> szClubName{};
    std::int32_t iClubID = 0;
};

struct OZM_PLAYER {
    std::int32_t iLicenseID = 0;
    std::int32_t iHeight = 0;     ///< cm
    std::int32_t iCondition = 0;  ///< percent; the abilities already include it
    eFMT16Type iPosition{};
    std::int32_t iFormation = 0;
    std::array<std::int32_t, 30> aiAbility{};  ///< by eAbilType, 1 to 100
    std::array<char16_t, 16> szPlayerName{};
};

/// A cell of the formation grid.
struct STRUCT_POSITION {
    std::int32_t byX = 0;  ///< eFmtHorizon
    std::int32_t byY = 0;  ///< eFmtVertical
};

struct STRUCT_PLAYER_INSTRUCTION {
    STRUCT_POSITION kPosition;
    STRUCT_POSITION kOverlap;                                ///< the cell he pushes up to
    std::array<std::int32_t, 18> byrgPersonalInstruction{};  ///< by ePlayerInstruction
    std::array<std::int32_t, 6> byrgPersonalSetPiece{};      ///< by ePersonalSetPiece
    std::int32_t unique = -1;
};

/// The side's roles, as licence numbers; 0 for nobody.
struct STRUCT_SET_PIECE {
    std::array<std::int32_t, 6> irgTeamSetpiece{};
    std::int32_t iCaptain = 0;
    std::int32_t iPlayMaker = 0;
    std::int32_t iTargeter = 0;
    std::int32_t iThrowerLeft = 0;
    std::int32_t iThrowerRight = 0;
    std::int32_t iCornerKickerLeft = 0;
    std::int32_t iCornerKickerRight = 0;
    std::int32_t iFreeKickerLeft = 0;
    std::int32_t iFreeKickerRight = 0;
};

struct OZM_TACTICS {
    std::int32_t iAttackStyle = 0;   ///< AttackStyle
    std::int32_t iDefenseStyle = 0;  ///< DefenseStyle
    STRUCT_SET_PIECE kSetPiece;
    std::array<STRUCT_PLAYER_INSTRUCTION, starvane::kSquadSize> krgPlayer{};
};

struct sGameState {
    /// [0] the opponent, [1] the user.
    using Pair = std::array<std::int32_t, 2>;

    std::int32_t bSecondHalf = 0;
    std::int32_t bGameOver = 0;
    std::int32_t iBallPlayer = 0;  ///< 0 also when nobody has the ball
    std::int32_t iSec = 0;
    std::int32_t iMin = 0;  ///< 0 to 90
    ePlayState ePlayMode{};
    ePlayState eLastPlayMode{};
    eNotiFoulKind eFoulType{};
    Pair iScore{};
    Pair iShootCount{};
    Pair iShootOnTarget{};
    Pair iFoulCount{};
    Pair iPassAll{};
    Pair iPassSuccess{};
    Pair iPassRate{};
    Pair iPossetion{};  ///< the two add up to 99
    Pair iCornerKicks{};
    Pair iFreeKicks{};
    Pair iPenaltyKicks{};
    Pair iTacklesAll{};
    Pair iTacklesSuccess{};
    Pair iTacklesRate{};
    Pair iIntercepting{};
    std::int32_t mainPlayerIndex = 0;    ///< the last scorer
    std::int32_t assistPlayerIndex = 0;  ///< -1 for none
    std::int32_t iCelemonyType = 0;      ///< 0 the scorer's own celebration, 1 a trailing side hurrying back
};

struct sBallData {
    std::array<float, 3> kPos{};  ///< also right while the ball is in somebody's hands
    std::array<float, 3> kVal{};  ///< degrees turned about x, y and z during the last update
    float fRot = 0;               ///< the length of kVal
    std::array<float, 4> kQuternion{};
};

struct sPlayerData {
    std::array<float, 3> kPos{};
    std::array<float, 3> kVal{};        ///< velocity
    std::array<float, 4> kQuternion{};  ///< x, y, z, w
    std::array<float, 3> kTargetPos{};
    std::int32_t iTeam = 0;
    eAnimMoveType eAnimMove{};
    float fAnimMoveParam1 = 0;
    float fAnimMoveParam2 = 0;
    eAnimStateType eAnimState{};
    float fAnimStateParam1 = 0;
    float fAnimStateParam2 = 0;
    std::int32_t iAnimParamEx = 0;  ///< the action's clock: see eAnimStateType
    eAIStrategy eAiStrategy{};
    float playerPoint = 0;  ///< match rating, 3 to 10; 6 for a player who did nothing of note
};

struct sDebugData {};

static_assert(sizeof(OZM_CLUB) == 68 && sizeof(OZM_PLAYER) == 172 && sizeof(OZM_TACTICS) == 2156);
static_assert(sizeof(STRUCT_PLAYER_INSTRUCTION) == 116 && sizeof(STRUCT_SET_PIECE) == 60);
static_assert(sizeof(sGameState) == 164 && sizeof(sBallData) == 44 && sizeof(sPlayerData) == 92);

// The game loads the library by name and calls these through OzmLiveMarshalling. Calls may come in any order:
// a team or number out of range is ignored, and a read with no match gives a neutral record.
#pragma GCC visibility push(default)
extern "C" {

/// Starts a side afresh: its tactics and its players follow.
void Interface_SetClubData(std::int32_t iTeam, OZM_CLUB kData);
void Interface_SetArticlesData(std::int32_t iTeam, OZM_TACTICS kData);
/// Adds the side's next player.
void Interface_SetPRData(std::int32_t iTeam, OZM_PLAYER kData);

/// Creates a match from the sides given. With STARVANE_SEED in the environment, it depends on nothing else.
std::int32_t Interface_CreateFootballGame();
void Interface_DestroyFootballGame();
void Interface_UpdateFootballGame(float fAccumTime);

/// Replaces a side's tactics during the match.
void Interface_ArticlesDataChange(std::int32_t team, OZM_TACTICS kData);
/// Exchanges the cards behind two player numbers of one side.
void Interface_SetPlayerSwap(std::int32_t inPlayer, std::int32_t outPlayer);
/// Has no effect: all statistics are always kept.
void Interface_SetStatDataByType(std::int32_t iTeam, std::int32_t iType);

void Interface_GetPRData(std::int32_t nIndex, sPlayerData* kRet);
void Interface_GetPRDataFinal(std::int32_t nIndex, sPlayerData* kRet);
void Interface_GetBallData(sBallData* kRet);
void Interface_GetGameStateData(sGameState* pData);
/// Has no effect: the record is empty.
void Interface_GetDebugData(sDebugData* pData);
}
#pragma GCC visibility pop

}  // namespace ozm
