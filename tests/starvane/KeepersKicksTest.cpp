#include <gtest/gtest.h>

#include "starvane/play/Striking.hpp"

namespace ozm::starvane {
namespace {

/// How far astray a keeper's kick goes, in radians, for his kicking.
float astray(float kicking) {
    Player keeper;
    keeper.isKeeper = true;
    keeper.card.skills[static_cast<std::size_t>(GK_GoalKick)] = kicking;
    return keepersError(keeper);
}

// A good kicker drops the ball onto a team-mate far off, and a poor one's balls go to anyone.
TEST(KeepersKicks, AGoodKickerFindsHisManAndAPoorOneDoesNot) {
    const float ordinary = astray(0);
    EXPECT_LT(astray(0.25f), ordinary / 2);
    EXPECT_GT(astray(-0.9f), 4 * ordinary);
    EXPECT_LE(astray(1), astray(0.25f));
}

}  // namespace
}  // namespace ozm::starvane
