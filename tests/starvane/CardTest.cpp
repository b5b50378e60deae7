/*
 * Checks how an ability and the level of the match make a skill, which is nought when they are
 * equal and stays between -1 and 1.
 */
#include <gtest/gtest.h>

#include "starvane/world/Card.hpp"

namespace ozm::starvane {
namespace {

float skillAt(int ability, float matchLevel) {
    OZM_PLAYER record{};
    record.iHeight = 180;
    // With all abilities alike, it doesn't matter which of them the skill draws on.
    record.aiAbility.fill(ability);
    return Card(record, matchLevel).skills[0];
}

TEST(Card, ASkillGrowsWithTheGapToTheMatchAndFasterTheWiderItIs) {
    EXPECT_EQ(skillAt(70, 70), 0);
    EXPECT_FLOAT_EQ(skillAt(80, 70), -skillAt(60, 70));
    const float near = skillAt(75, 70);
    const float far = skillAt(100, 70) - skillAt(95, 70);
    EXPECT_GT(near, 0);
    EXPECT_GT(far, near) << "five points far from the level count more than five points near it";
}

TEST(Card, TheBestAndTheWorstStayWithinOne) {
    for (const int ability : {-50, 1, 100, 300}) {
        EXPECT_LE(std::abs(skillAt(ability, 50)), 1) << ability;
        // Level 1 gives the widest gap here, 99 points for an ability of 100.
        EXPECT_LE(std::abs(skillAt(ability, 1)), 1) << ability;
    }
    EXPECT_EQ(skillAt(300, 50), skillAt(100, 50)) << "abilities out of range count as the nearest valid one";
}

}  // namespace
}  // namespace ozm::starvane
