/*
 * Computes what feeding, levelling, enhancing and upgrading do to a card, as plain values that the
 * caller has to store. Material experience from addupExp, raised by withAddupEvent during the
 * event, goes into gradeAfterAddup, and levelAfterGradeUp then caps the level for the new grade.
 * Hero upgrades take a separate path through heroUpgradeStep, which both the level requirement and
 * the result use.
 */
#include "foundation/rules/Growth.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/rules/Constants.hpp"
#include "foundation/tables/GameTables.hpp"

namespace ozm::OzmGlobal {
namespace {

constexpr int kLevelsPerGrade = 10;
constexpr int kHeroLevelsPerGrade = 20;

/// The last entry of m_heroUpgradeEnhanceCount that the enhancement has reached, or else the first.
int heroUpgradeStep(int enhance) {
    // Counting gives the right entry only while the table is in ascending order.
    const auto reached =
        std::ranges::count_if(m_heroUpgradeEnhanceCount, [&](int count) { return count <= enhance; });
    return std::max(static_cast<int>(reached) - 1, 0);
}

}  // namespace

int addupExp(const CardStanding& material) {
    return m_addupExp.at(material.grade) + material.level - 1;
}

int addupPrice(const CardStanding& material) {
    return m_addSP.at(material.grade) * material.level;
}

int withAddupEvent(int exp) {
    // Adding 9 before the division rounds the tenth up: 11 becomes 11 + 2 = 13.
    return exp + (exp + 9) / 10;
}

GrowthStep gradeAfterAddup(int grade, int gradeExp) {
    // The threshold has to be passed, not just met, and that of the present grade measures the whole gain.
    const double threshold = m_gradeExp.at(grade) + 0.0001;
    // With a table value of 100, a grade 2 card holding exactly 100 comes to just under 3 and
    // stays at grade 2 with its 100 kept.
    const double reached = grade + gradeExp / threshold;
    if (reached >= iMaxPlayerGrade) return {iMaxPlayerGrade, 0};
    return {static_cast<int>(reached), static_cast<int>(std::fmod(gradeExp, threshold))};
}

int levelAfterGradeUp(int level, int newGrade) {
    return std::min(level, newGrade * kLevelsPerGrade);
}

GrowthStep CalcExpectedLevel(const GameTables& tables, eOzmCardType type, int level, int maxLevel, int exp) {
    for (; level < maxLevel; ++level) {
        const int needed = tables.GetPlayerLevel(level + 1, toInt(type));
        // Meeting the need exactly is enough to gain the level. Each need is that of the next
        // level, and is paid before the following one is looked up.
        if (exp < needed) return {level, exp};
        exp -= needed;
    }
    return {level, 0};
}

int enhanceLimit(eOzmCardType type, int grade) {
    return type == eOzmCardType::Hero ? m_iLimitHeroReinforce.at(grade) : grade;
}

bool combinesToHero(const CardStanding& first, const CardStanding& second) {
    // Equality covers grade, enhancement and level, so testing the first card is enough. Two grade
    // 3 cards need enhancement 3 and level 30 or more.
    return first == second && first.enhance == first.grade && first.level >= first.grade * kLevelsPerGrade;
}

int heroUpgradeLevel(int grade, int enhance) {
    return m_heroUpgradeEnhanceCount[heroUpgradeStep(enhance)] + grade * kHeroLevelsPerGrade;
}

std::optional<CardStanding> heroUpgradeOf(eOzmCardType type, const CardStanding& card) {
    // An upgrade price of 0 marks a grade that cannot be upgraded.
    if (type != eOzmCardType::Hero || m_heroUpgradeSP.at(card.grade) == 0) return std::nullopt;
    // Must be checked separately, because heroUpgradeStep also answers 0 for an enhancement below
    // the first entry.
    if (card.enhance < m_heroUpgradeEnhanceCount.front()) return std::nullopt;
    if (card.level < heroUpgradeLevel(card.grade, card.enhance)) return std::nullopt;

    const int grade = card.grade + 1;
    const int enhance = heroUpgradeStep(card.enhance);
    // The step reached carries over as the new enhancement and as extra levels: grade 2 at step 1
    // becomes grade 3, enhancement 1, level 61.
    return CardStanding{grade, enhance, grade * kHeroLevelsPerGrade + enhance};
}

}  // namespace ozm::OzmGlobal
