#pragma once

#include <array>

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/Enums.hpp"

namespace ozm {

struct GameTables;

/// Ability points by eStat. Start from zeros: the formulas add to it.
using Abilities = std::array<float, toInt(eStat::Num)>;

/// The rules that the client and the server must agree on. They take the numbers of a record as they
/// came, so a type, grade or level that does not exist counts for nothing.
namespace OzmGlobal {

constexpr int GetBaseLicense(int license) {
    return license % iGradeRemainder;
}

constexpr int gradeOfLicense(int license) {
    return license / iGradeRemainder;
}

constexpr int makeLicense(int grade, int baseId) {
    return grade * iGradeRemainder + baseId;
}

/// The ability points of one socket level.
constexpr float SocketBounus(int cardType) {
    return static_cast<float>(cardType) * 0.5f;
}

/// Sets (not adds) each ability that grows at this position to its growth since level 1.
void GetPlayerLevelupStats(Abilities& stats, int cardType, int position, int level);
/// Adds one piece of equipment. Nobody wears it when `cardPosition` is negative, so its socket is idle.
void CalcItemAbility(Abilities& stats, int type, int wearType, int posType, int grade, int level, int socket,
                     int cardType, int cardPosition);
void CalcSkillAbility(const GameTables& tables, Abilities& stats, int skillId, int level, int socket,
                      int cardType);
void CalcTrainingAbility(const GameTables& tables, Abilities& stats, int camp, int advantage, int penalty,
                         int socket, int cardType);
/// The percentage that a side's condition points add to its abilities, -20 to 20.
int CalcConditionPenalty(int condition);

/// What a final rank means: 1 promotion, 0 staying, -1 relegation.
int GetLumenLeagueState(int league, int group, int rank);
int GetVIPLevel(const GameTables& tables, int vipPoints);
int GetFriendMaxCount(int clubLevel);

/// The GP price of a player exchange; free once every slot of the board is closed.
int exchangePrice(int grade, int closedSlots);
/// The GP price of finishing a training at once.
int trainingImmediatePrice(int remainingWholeHours);

bool isChallengeAreaOpen(int area, int clubLevel);
/// The rank group of a sDataLumenLeague row that a final rank earns.
int leagueRewardBand(int rank);
/// The row of m_listWorldRanking that a final rank earns.
int worldRankingRewardRow(int rank);
/// The rank group of a sDataChallengeReward row that a rank earns, in its group or overall.
int challengeGroupRewardBand(int rank);
int challengeOverallRewardBand(int rank);

}  // namespace OzmGlobal
}  // namespace ozm
