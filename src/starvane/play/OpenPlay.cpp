#include "starvane/play/OpenPlay.hpp"

#include "starvane/play/Attack.hpp"
#include "starvane/play/Carrier.hpp"
#include "starvane/play/Chase.hpp"
#include "starvane/play/Defence.hpp"
#include "starvane/play/Keeper.hpp"
#include "starvane/play/Tackles.hpp"
#include "starvane/play/Touches.hpp"

namespace ozm::starvane {
namespace {

constexpr float kPlanInterval = 0.15f;

void plan(World& world) {
    world.nextPlan = world.time + kPlanInterval;
    planAttack(world, world.team(world.possession));
    planDefence(world, world.team(1 - world.possession));
    for (Team& team : world.teams) planKeeper(world, team);
    if (!world.carrier) planChase(world);
}

/// Eases apart opponents who stand in each other. Team-mates keep apart by themselves.
void keepApart(World& world) {
    constexpr float kShoulders = 0.75f;
    constexpr float kFastestShove = 1.5f * kTick;
    // Every pair is looked at on every tick, and hardly any is that close: the rivals' places, side by side,
    // let a player be measured against all of them at once.
    constexpr std::size_t kLanes = 12;  // the eleven, and one far away, so that they fill whole vectors
    std::array<float, kLanes> rivalsX;
    std::array<float, kLanes> rivalsZ;
    rivalsX.fill(kPitchLength);
    rivalsZ.fill(kPitchLength);
    for (std::size_t j = 0; j < kStarters; ++j) {
        rivalsX[j] = world.teams[1].players[j].pos.x;
        rivalsZ[j] = world.teams[1].players[j].pos.z;
    }
    std::array<bool, kStarters> inRival{};
    bool anyone = false;
    for (std::size_t i = 0; i < kStarters; ++i) {
        const Vec pos = world.teams[0].players[i].pos;
        int near = 0;
        for (std::size_t j = 0; j < kLanes; ++j) {
            const float x = pos.x - rivalsX[j];
            const float z = pos.z - rivalsZ[j];
            near += x * x + z * z < square(kShoulders) ? 1 : 0;
        }
        inRival[i] = near > 0;
        anyone = anyone || inRival[i];
    }
    // On most ticks nobody stands in anybody, and nobody is shoved.
    if (!anyone) return;

    std::array<std::array<Vec, kStarters>, kTeams> shoves{};
    for (std::size_t i = 0; i < kStarters; ++i) {
        if (!inRival[i]) continue;
        const Vec pos = world.teams[0].players[i].pos;
        for (std::size_t j = 0; j < kStarters; ++j) {
            const Vec apart = pos - world.teams[1].players[j].pos;
            if (dot(apart, apart) >= square(kShoulders)) continue;
            const Vec shove = unit(apart) * ((kShoulders - length(apart)) / 2);
            shoves[0][i] += shove;
            shoves[1][j] += shove * -1;
        }
    }
    for (std::size_t side = 0; side < kTeams; ++side) {
        for (std::size_t i = 0; i < kStarters; ++i) {
            world.teams[side].players[i].pos += limited(shoves[side][i], kFastestShove);
        }
    }
}

}  // namespace

void playOn(World& world) {
    ++world.team(world.possession).tally.ticksInPossession;
    for (Team& team : world.teams) playKeeper(world, team);
    playTackles(world);
    if (world.call) return;

    if (world.carrier) {
        playCarrier(world);
    } else {
        touchFreeBall(world);
    }
    if (!world.call && world.time >= world.nextPlan) plan(world);
}

void moveAll(World& world) {
    for (Team& team : world.teams) {
        for (Player& player : team.players) player.move(world.ball.pos, world.time);
    }
    keepApart(world);
    if (world.carrier) {
        carryBall(world);
    } else {
        world.ball.step();
    }
}

}  // namespace ozm::starvane
