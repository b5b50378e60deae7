#include <gtest/gtest.h>

#include "starvane/world/Player.hpp"

namespace ozm::starvane {
namespace {

// The bound lets a player be left untimed, so it must never exceed his time; it is tightest for a fast start
// straight at a point that is close, and for a tired player.
TEST(Player, NeverReachesAPointSoonerThanHisLeastTime) {
    Player player;
    for (const float skill : {-0.95f, 0.0f, 0.95f}) {
        player.card.skills.fill(skill);
        for (const float energy : {0.0f, 1.0f}) {
            player.energy = energy;
            for (const float speed : {-9.0f, 0.0f, 3.0f, 8.0f, 12.0f}) {
                player.vel = {speed, 0.5f};
                for (const float way : {0.001f, 0.02f, 0.5f, 6.0f, 40.0f}) {
                    for (const Vec point : {Vec{way, 0}, Vec{0, way}, Vec{-way, way}}) {
                        SCOPED_TRACE(testing::Message()
                                     << skill << " " << energy << " " << speed << " " << way);
                        EXPECT_LE(player.leastTimeToReach(point, 0.3f), player.timeToReach(point, 0.3f));
                        EXPECT_LE(player.leastTimeToReach(point, 0), player.timeToReach(point, 0));
                    }
                }
            }
        }
    }
}

/// How far a player running flat out carries on before he is on his way back to a point behind him.
float overrun(float agility) {
    Player player;
    player.card.skills[static_cast<std::size_t>(Phy_Agility)] = agility;
    player.vel = {player.topSpeed(), 0};
    player.intent = {.target = {-30, 10}, .pace = kSprint};
    while (player.vel.x > 0) player.move({}, 0);
    return player.pos.x;
}

// Turning at speed is where agility shows: a clumsy runner carries on the wrong way for longer.
TEST(Player, AnAgileRunnerTurnsRoundSoonerThanAClumsyOne) {
    const float ordinary = overrun(0);
    EXPECT_LT(overrun(0.9f), ordinary);
    EXPECT_GT(overrun(-0.9f), 1.125f * ordinary);
}

}  // namespace
}  // namespace ozm::starvane
