/*
 * Rates a shot from where the ball lies and chooses the target, speed and height of one. The
 * aiming functions set their own speed and height, then share one choice of corner. That choice
 * rolls world.dice, so aiming twice can give two different kicks. The kick is only what the player
 * intends: strike() adds his error afterwards.
 */
#include "starvane/play/Shooting.hpp"

#include "starvane/play/Judgement.hpp"

namespace ozm::starvane {
namespace {

constexpr float kLongestShot = 31;
constexpr float kEagerness = 1.8f;
constexpr float kWorthPastABody = 0.6f;
constexpr float kWorthWhenThrough = 0.35f;
constexpr float kPlacedSpeed = 22;
constexpr float kDrivenSpeed = 29;
constexpr float kHeaderSpeed = 14;
constexpr float kDippingSpeed = 22;
constexpr float kPicksOpenSide = 0.8f;

Kick shotAtCorner(World& world, const Player& shooter, float speed, float height) {
    const Vec goal = world.teamOf(shooter).view(kTheirGoal);
    const Vec keeper = world.rivalsOf(shooter).keeper().pos;
    const auto opening = [&](float side) {
        // How far the keeper stands from the ball's straight path to that post; the larger gap is
        // the more open side.
        return distance(keeper, nearestOnSegment(world.ball.pos, goal + Vec{0, side * kPost}, keeper));
    };
    const float openSide = opening(1) > opening(-1) ? 1 : -1;
    const float side = world.dice.chance(kPicksOpenSide) ? openSide : -openSide;
    const float insidePost = world.dice.between(0.5f, 1.5f);
    return {KickKind::Shot, goal + Vec{0, side * (kPost - insidePost)}, speed, height};
}

}  // namespace

float shotWorth(const World& world, const Player& shooter) {
    const Team& team = world.teamOf(shooter);
    const Vec from = world.ball.pos;
    const Vec goal = team.view(kTheirGoal);
    // Beyond range the result is negative, whereas 0 is still a rated shot.
    if (distance(from, goal) > kLongestShot) return -1;

    // A score, not a probability: a chance of 0.6 already gives 1.08.
    float worth = kEagerness * shotChance(team.view(from));
    if (!inTheirBox(team.view(from))) worth *= shooter.bySkill(Att_Shoot, 0.2f);
    // A player who is through runs on until he is sure.
    if (world.isInBehind(team)) worth *= mix(1, kWorthWhenThrough, ramp(distance(from, goal), 13, 19));
    for (const Player& rival : world.rivalsOf(shooter).players) {
        // A rival behind the ball has the ball itself as his nearest point, so without this test
        // he would count as a blocker.
        const bool ahead = dot(rival.pos - from, goal - from) > 0;
        const float aside = distance(rival.pos, nearestOnSegment(from, goal, rival.pos));
        // Bodies multiply: two men within 0.3 of the line leave 0.6 * 0.6 = 0.36 of the worth.
        if (ahead && !rival.isKeeper) worth *= mix(kWorthPastABody, 1, ramp(aside, 0.3f, 1.5f));
    }
    return worth;
}

Kick aimShot(World& world, const Player& shooter) {
    // Both points are in the side's own view, so the goal isn't turned here.
    const float range = distance(world.seenPos(shooter), kTheirGoal);
    // From 15 out, halfway between 8 and 22, the speed is 25.5 before skill.
    const float speed =
        mix(kPlacedSpeed, kDrivenSpeed, ramp(range, 8, 22)) * shooter.bySkill(Att_Shoot, 0.2f);
    return shotAtCorner(world, shooter, speed, world.dice.between(0.3f, 1.8f));
}

Kick aimHeader(World& world, const Player& shooter) {
    const float speed = kHeaderSpeed * shooter.bySkill(Tec_Heading, 0.15f);
    return shotAtCorner(world, shooter, speed, world.dice.between(0.3f, 1.8f));
}

Kick aimFreeKick(World& world, const Player& shooter) {
    // Height is fixed rather than rolled, and skill alters the speed far less than in open play.
    return shotAtCorner(world, shooter, kDippingSpeed * shooter.bySkill(Att_Shoot, 0.05f),
                        kGoalHeight - 0.5f);
}

}  // namespace ozm::starvane
