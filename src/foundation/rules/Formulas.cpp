/*
 * Turns the raw numbers of records into ability points, prices, league results and reward rows.
 * The ability functions work on one shared array: GetPlayerLevelupStats assigns to it, while the
 * item, skill and training functions add to it, so the level growth has to be written first.
 * Numbers out of a table's range are mostly caught by isIndexOf before any lookup, and the reward
 * functions rest on firstBand. Nothing is remembered between calls.
 */
#include "foundation/rules/Formulas.hpp"

#include <algorithm>
#include <optional>

#include "foundation/tables/GameTables.hpp"

namespace ozm::OzmGlobal {
namespace {

// Compares with the signed size, so a negative index is refused instead of turning into a huge
// unsigned one.
bool isIndexOf(const auto& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

/// The index of the first limit that passes the test; the last one when none does.
int firstBand(const auto& limits, auto passes) {
    // The search stops before the last limit, so that one is never tested and catches whatever the
    // others refuse. The table must not be empty.
    return static_cast<int>(std::find_if(limits.begin(), limits.end() - 1, passes) - limits.begin());
}

// A negative socket level counts as 0. Card type 2 with socket level 3 gives 2 * 0.5 * 3 = 3
// points.
float socketPoints(int cardType, int socket) {
    return SocketBounus(cardType) * static_cast<float>(std::max(socket, 0));
}

std::optional<eStat> statOfEquipment(eOzmWearType wearType, int posType) {
    using enum eStat;
    constexpr std::array kUpper{Goalkeeper, Defense, Dribble, Attack};
    constexpr std::array kLower{Teamwork, Technique, Pass, Dribble};

    if (wearType == eOzmWearType::Shoes) return Strength;
    // This one check guards both tables, so kUpper and kLower must keep the same length. Shoes are
    // handled before it because their ability does not depend on the position.
    if (!isIndexOf(kUpper, posType)) return std::nullopt;
    if (wearType == eOzmWearType::Upper) return kUpper[posType];
    if (wearType == eOzmWearType::Lower) return kLower[posType];
    return std::nullopt;
}

}  // namespace

void GetPlayerLevelupStats(Abilities& stats, int cardType, int position, int level) {
    if (!isIndexOf(m_playerlevelupstats, cardType - 1)) return;
    const auto& byPosition = m_playerlevelupstats[cardType - 1];
    if (!isIndexOf(byPosition, position)) return;

    for (std::size_t stat = 0; stat < stats.size(); ++stat) {
        const float growth = byPosition[position][stat];
        // Assigns, so points added earlier to a growing ability would be lost; abilities without
        // growth keep their value. A growth of 0.5 at level 11 gives 5.
        if (growth > 0) stats[stat] = growth * static_cast<float>(level - 1);
    }
}

void CalcItemAbility(Abilities& stats, int type, int wearType, int posType, int grade, int level, int socket,
                     int cardType, int cardPosition) {
    // Type 0 and grade 0 are refused even though they are valid indexes. Level 0 is accepted.
    if (type < 1 || grade < 1 || !isIndexOf(m_itemGradeStats, type)) return;
    if (!isIndexOf(m_itemGradeStats[type], grade) || !isIndexOf(m_itemLevelStats[type], level)) return;
    const std::optional<eStat> stat = statOfEquipment(static_cast<eOzmWearType>(wearType), posType);
    if (!stat) return;

    stats[toInt(*stat)] += static_cast<float>(m_itemGradeStats[type][grade] + m_itemLevelStats[type][level]);
    if (cardPosition >= 0) stats[toInt(*stat)] += socketPoints(cardType, socket);
}

void CalcSkillAbility(const GameTables& tables, Abilities& stats, int skillId, int level, int socket,
                      int cardType) {
    const sDataPlayerSkill& skill = tables.GetPlayerSkill(skillId);
    // A row with id 0 stands for no skill and adds nothing.
    if (skill.iID == 0) return;

    const auto perLevel = skill.abilities();
    for (std::size_t stat = 0; stat < stats.size(); ++stat) {
        stats[stat] += static_cast<float>(level * perLevel[stat]);
        // Socket points go only to abilities that the skill raises. At card type 1, level 3 and
        // socket level 1, an ability with 2 per level gains 6 + 0.5.
        if (perLevel[stat] > 0) stats[stat] += socketPoints(cardType, socket);
    }
}

void CalcTrainingAbility(const GameTables& tables, Abilities& stats, int camp, int advantage, int penalty,
                         int socket, int cardType) {
    const sDataTraining& training = tables.GetTraingCamp(camp);
    if (training.iID == 0) return;

    // The camp's columns count abilities from 1, so a 0 becomes -1 here and fails the index check
    // below.
    const int rising = training.iAdven - 1;
    const int falling = training.iPanal - 1;
    if (isIndexOf(stats, rising))
        stats[rising] += socketPoints(cardType, socket) + static_cast<float>(advantage);
    if (isIndexOf(stats, falling)) stats[falling] -= static_cast<float>(penalty);
}

int CalcConditionPenalty(int condition) {
    constexpr int kPointsPerStep = 10;
    constexpr int kPercentPerStep = 5;
    constexpr int kNeutralStep = 4;
    // Whole tens count, capped at step 8, and step 4 is neutral: 73 gives (7 - 4) * 5 = 15, 40 to
    // 49 give 0, and 80 or more give 20.
    return (std::clamp(condition / kPointsPerStep, 0, 2 * kNeutralStep) - kNeutralStep) * kPercentPerStep;
}

int GetLumenLeagueState(int league, int group, int rank) {
    constexpr int kLastRank = 10;
    const bool promoted = rank < 4;
    const bool relegated = rank > 6;

    // Leagues 6 and 7 have no promotion, and league 1 has no relegation. These cases must come
    // before the group check, which keeps group 0 of the remaining leagues in place.
    if (league == 6 || league == 7) return relegated ? -1 : 0;
    if (league == 1) return rank == kLastRank ? 0 : 1;
    if (group == 0) return 0;
    if (promoted) return 1;
    return relegated ? -1 : 0;
}

int GetVIPLevel(const GameTables& tables, int vipPoints) {
    if (vipPoints >= iShopVIPMax) return iShopVIPLevelMax;
    for (const sDataVIP& vip : tables.m_mapVIP) {
        // Relies on rows in ascending order of iNeedGP. The first row that needs at least these
        // points decides: an exact match earns its level, anything less the level below.
        if (vip.iLevel == 0 || vip.iNeedGP < vipPoints) continue;
        return vip.iNeedGP == vipPoints ? vip.iLevel : vip.iLevel - 1;
    }
    return iShopVIPLevelMax - 1;
}

int GetFriendMaxCount(int clubLevel) {
    const auto steps =
        std::ranges::count_if(m_friendAddCountClubLevel, [&](int step) { return clubLevel >= step; });
    // The base count includes the first step, hence the -1: a club that has reached two steps gets
    // the base plus 1.
    return friendBaseCountMax - 1 + static_cast<int>(steps);
}

int exchangePrice(int grade, int closedSlots) {
    if (!isIndexOf(m_exchangeGP, grade - 1) || !isIndexOf(m_exchangeGP[grade - 1], closedSlots)) return 0;
    return m_exchangeGP[grade - 1][closedSlots];
}

int trainingImmediatePrice(int remainingWholeHours) {
    const int band =
        firstBand(m_trainingImmediateTime, [&](int hours) { return hours > remainingWholeHours; });
    return m_trainingImmediateGP[band];
}

bool isChallengeAreaOpen(int area, int clubLevel) {
    constexpr int kAreasPerGroup = 10;
    const int group = area / kAreasPerGroup;
    if (group < 1 || !isIndexOf(m_challengeGroupLvLimit, group)) return false;
    // A group is open from its own limit up to, but not including, the next one, so a club also
    // outgrows it. Area 23 is in group 2 and uses entries 1 and 2.
    return m_challengeGroupLvLimit[group - 1] <= clubLevel && clubLevel < m_challengeGroupLvLimit[group];
}

int leagueRewardBand(int rank) {
    // The limits are the best ranks of the bands and must run from the worst band to the best.
    return firstBand(m_lumenleaguerankReward, [&](int best) { return rank >= best; });
}

int worldRankingRewardRow(int rank) {
    const int lastRow = static_cast<int>(m_worldrankingReward.size()) - 1;
    // The limits run from the worst band to the best, but the rows run the other way, so the index
    // is mirrored: with 5 limits, band 4 is row 0.
    return lastRow - firstBand(m_worldrankingReward, [&](int best) { return rank >= best; });
}

int challengeGroupRewardBand(int rank) {
    // Here the limits are the worst ranks of the bands, in ascending order. A rank beyond them all
    // still gets the last band.
    return firstBand(m_challengeGroupReward, [&](int worst) { return rank <= worst; });
}

int challengeOverallRewardBand(int rank) {
    return firstBand(m_challengeOverallReward, [&](int worst) { return rank <= worst; });
}

}  // namespace ozm::OzmGlobal
