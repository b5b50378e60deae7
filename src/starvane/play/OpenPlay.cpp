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
    std::array<std::array<Vec, kStarters>, kTeams> shoves{};
    for (std::size_t i = 0; i < kStarters; ++i) {
        for (std::size_t j = 0; j < kStarters; ++j) {
            const Vec apart = world.teams[0].players[i].pos - world.teams[1].players[j].pos;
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
