#include <gtest/gtest.h>

#include "starvane/world/World.hpp"

namespace ozm::starvane {
namespace {

/// How much of the challenge of a man a metre and a half away a carrier of this balance feels.
float challengeFelt(float balance) {
    World world(1);
    for (Team& team : world.teams) {
        team.index = static_cast<int>(&team - world.teams.data());
        for (Player& player : team.players) {
            player.team = team.index;
            player.pos = {-kPitchLength, 0};
        }
    }
    Player& carrier = world.teams[0].players[1];
    carrier.pos = {0, 0};
    carrier.card.skills[static_cast<std::size_t>(Phy_Balance)] = balance;
    world.teams[1].players[1].pos = {1.5f, 0};
    return world.challengeOn(carrier);
}

// Only a gift tells: a carrier of fine balance holds off the man on him, and a poor one feels him as anyone.
TEST(World, AWellBalancedCarrierHoldsOffTheManOnHim) {
    const float ordinary = challengeFelt(0);
    EXPECT_GT(ordinary, 0);
    EXPECT_LT(challengeFelt(0.25f), 0.8f * ordinary);
    EXPECT_FLOAT_EQ(challengeFelt(-0.9f), ordinary);
}

}  // namespace
}  // namespace ozm::starvane
