/*
 * Runs the player on the ball: playCarrier picks between kicking and dribbling, and carryBall
 * moves the ball along with him. While no kick is under way he decides afresh at intervals, and
 * the dearer of the best kick and the best dribble becomes his intent. A chosen kick goes into
 * world.windUp, which stops further decisions until his action falls due and the ball is struck.
 * Both entry points dereference world.carrier unchecked, so call them only while someone has the
 * ball.
 */
#include "starvane/play/Carrier.hpp"

#include "starvane/play/Judgement.hpp"
#include "starvane/play/Passing.hpp"
#include "starvane/play/Shooting.hpp"
#include "starvane/play/Striking.hpp"

namespace ozm::starvane {
namespace {

constexpr float kDecisionInterval = 0.24f;
constexpr float kDribbleLook = 7;  // metres ahead
constexpr float kDribblePace = 0.86f;
constexpr float kDribbleLiking = 1.08f;
constexpr float kImpatience = 0.04f;  // liking lost for each second on the ball
constexpr float kBeatsAMan = 0.7f;
constexpr float kTurningCost = 0.08f;
constexpr float kSwing = 0.24f;
constexpr float kTurnTimePerDegree = 0.0013f;
constexpr float kTriesHisLuck = 0.07f;
constexpr float kOneTwoChance = 0.35f;

// The worth starts at -1, so if every direction is skipped, any kick worth -1 or more is
// preferred.
struct Dribble {
    Vec target;
    float worth = -1;
};

/// The chance of getting to a point with the ball still at his feet.
float dribbleChance(const World& world, const Player& carrier, Vec target) {
    // Only the far half of the path is measured, so a rival close to the carrier now counts by his
    // distance from the midpoint onwards.
    const Vec midway = mix(carrier.pos, target, 0.5f);
    const float beatsHim = std::min(kBeatsAMan * carrier.bySkill(Att_Dribble, 0.7f), 0.97f);
    float chance = 1;
    for (const Player& rival : world.rivalsOf(carrier).players) {
        if (dot(rival.pos - carrier.pos, target - carrier.pos) < -kDribbleLook) continue;  // a metre behind
        const Vec soon = rival.pos + rival.vel * 0.3f;
        const float gap = distance(soon, nearestOnSegment(midway, target, soon));
        // The rivals' factors multiply: two men squarely in the way at 0.7 each leave a chance of
        // 0.49.
        chance *= mix(beatsHim, 1, ramp(gap, 1, 5));
    }
    return chance;
}

Dribble bestDribble(World& world, const Player& carrier) {
    constexpr std::array kTurns{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.6f, -1.6f, 2.4f, -2.4f};
    const Team& team = world.teamOf(carrier);
    const Vec forwards = unit(towards(carrier.pos, team.view(kTheirGoal)) + team.view({1, 0}));
    // Worth shrinks the longer he holds the ball, down to half after 12.5 seconds (1 - 0.04 *
    // 12.5), which tips the choice towards a kick.
    const float patience = std::max(0.5f, 1 - kImpatience * (world.time - world.carriedSince));
    const float liking = kDribbleLiking * carrier.orders.dribbleLiking * patience;
    const float misreading = ozm::starvane::misreading(carrier);

    Dribble best;
    for (const float turn : kTurns) {
        const Vec direction = turned(forwards, turn);
        const Vec target = onPitch(carrier.pos + direction * kDribbleLook, 2);
        // Near the edge onPitch pulls the target back towards him; a dribble left with under 3.5
        // metres to go is dropped.
        if (distance(target, carrier.pos) < kDribbleLook / 2) continue;
        // Carrying on the way he faces costs nothing, a right-angled turn 4% of the worth and a
        // full about-turn 8%.
        const float ease = 1 - kTurningCost * (1 - dot(direction, carrier.facing)) / 2;
        // The misjudgement is drawn anew for each direction, and the clamp keeps the sum a valid
        // probability.
        const float chance =
            std::clamp(dribbleChance(world, carrier, target) + world.dice.error(misreading), 0.0f, 1.0f);
        const float worth =
            gamble(world, carrier, target, chance, worthOfReaching(world, carrier, target) * liking * ease);
        if (worth > best.worth) best = {target, worth};
    }
    return best;
}

Choice bestKick(World& world, Player& carrier) {
    Choice best = bestPass(world, carrier, Offside::Applies);
    if (canCross(world, carrier)) best.consider(bestCross(world, carrier, Offside::Applies));
    // A poor decision maker shoots on a whim more often.
    const float whim = carrier.bySkill(Att_Decision, -0.8f);
    // On a whim the shot's worth is doubled outright; otherwise it only wavers a little around its
    // true value.
    const float fancy = world.dice.chance(kTriesHisLuck * whim) ? 2 : 1 + world.dice.error(0.1f * whim);
    const float shot = shotWorth(world, carrier) * fancy;
    // A shot has to be worth strictly more than the best pass or cross, and it is aimed only once
    // it has won.
    if (shot > 0 && shot > best.worth) best = {aimShot(world, carrier), shot};
    return best;
}

void beginWindUp(World& world, Player& carrier, const Kick& kick) {
    // The further he must turn to face the target, the longer the wind-up: at a skill factor of 1,
    // 90 degrees add about 0.12 seconds to the swing of 0.24.
    const float turning =
        kTurnTimePerDegree * carrier.bySkill(Phy_Agility, -0.9f) * std::abs(carrier.bearing(kick.target));
    // Publishing the kick before it is struck lets planAttack see its receiver and set him moving.
    world.windUp = kick;
    world.windUpAt = world.time;
    world.nextPlan = world.time;
    carrier.action = kickAction(carrier, kick, Contact::Controlled, kSwing + turning);
    carrier.action.unsettled = true;
    const Vec drift = onPitch(carrier.pos + carrier.vel * 0.5f, 1);
    carrier.intent = {drift, kJog, eAIStrategy::dribble, Stance::Square, kick.target};
}

float dribblePace(const World& world, const Player& carrier) {
    if (world.isInBehind(world.teamOf(carrier))) return kSprint;
    const bool buildingUp = world.seenPos(carrier).x < -kFinalThird && world.pressureOn(carrier) == 0;
    return kDribblePace * (buildingUp ? kRun : carrier.bySkill(Att_Dribble, 0.1f));
}

void decide(World& world, Player& carrier) {
    world.nextDecision = world.time + kDecisionInterval;
    const Choice kick = bestKick(world, carrier);
    // A keeper is given no dribble and always kicks; for the others a tie goes to the kick.
    const Dribble dribble = carrier.isKeeper ? Dribble{} : bestDribble(world, carrier);
    if (carrier.isKeeper || kick.worth >= dribble.worth) {
        beginWindUp(world, carrier, kick.kick);
        return;
    }

    carrier.intent = {dribble.target, dribblePace(world, carrier), eAIStrategy::dribble, Stance::Easy,
                      dribble.target};
}

/// After a short pass in the other half, the passer may dash on for the return.
void offerOneTwo(World& world, Player& passer, const Kick& kick) {
    constexpr Vec kDash{14, 0};
    constexpr float kDashTime = 2.2f;
    // The comparison leans on the order of the eFmtVertical values.
    const bool attacker = !passer.isKeeper && passer.orders.row <= eFmtVertical::MF;
    if (kick.kind != KickKind::Pass || !attacker || world.seenPos(passer).x < 0) return;
    if (!world.dice.chance(kOneTwoChance * passer.bySkill(Att_Offtheball, 0.4f))) return;
    // planAttack follows this run once he is no longer the carrier, and plans no other for him
    // until it expires.
    passer.run = {passer.pos + world.teamOf(passer).view(kDash), world.time + kDashTime,
                  eAIStrategy::OffBall_TwoVsOnePass};
}

/// How far ahead of him the ball belongs: each touch of a dribble pushes it on, and he catches it up.
float ballLead(World& world, const Player& carrier) {
    constexpr float kTouchesPerSecond = 1.7f;
    constexpr float kPushPerSpeed = 0.075f;
    constexpr float kInHands = 0.35f;
    if (world.grip != Grip::Feet) return world.grip == Grip::Hands ? kInHands : 0;
    if (world.windUp) return kKickReach;
    // The stride is the fraction of the current touch, from 0 up to 1. It advances by one tick per
    // call, so call this once a tick; a wind-up returns earlier and leaves it where it was.
    world.stride = std::fmod(world.stride + kTouchesPerSecond * kTick, 1.0f);
    // A poor dribbler's heavy touch pushes it further from him, where a challenge can reach it, and one far
    // below the match all but gives it away.
    const float push = kPushPerSpeed * carrier.failings(Att_Dribble, 2.5f);
    // The lead rises and falls as a parabola over each touch, peaking at stride 0.5. At 6 m/s with
    // a failings factor of 1 the ball is then 0.45 metres beyond kKickReach.
    return kKickReach + push * length(carrier.vel) * 4 * world.stride * (1 - world.stride);
}

}  // namespace

void playCarrier(World& world) {
    Player& carrier = *world.carrier;
    if (!world.windUp) {
        if (world.time >= world.nextDecision) decide(world, carrier);
    } else if (carrier.action.due()) {
        // Copied first, so that offerOneTwo still has the kick whatever strike does to
        // world.windUp.
        const Kick kick = *world.windUp;
        carrier.action.unsettled = false;
        strike(world, carrier, kick, Contact::Controlled);
        offerOneTwo(world, carrier, kick);
    }
}

void carryBall(World& world) {
    constexpr float kGatherSpeed = 7;
    constexpr float kChest = 1.15f;
    constexpr float kAboveHead = 0.25f;
    const Player& carrier = *world.carrier;
    Ball& ball = world.ball;

    // The ball shares the carrier's movement first, then closes on its wanted place by at most 7
    // m/s, so it glides there after a sharp turn instead of jumping.
    const Vec along = ball.pos + carrier.vel * kTick;
    const Vec wanted = carrier.pos + carrier.facing * ballLead(world, carrier);
    Vec next = along + limited(wanted - along, kGatherSpeed * kTick);
    // Only a free ball can score, so a carried one stops on the goal line.
    if (std::abs(next.z) < kPost)
        next.x = std::clamp(next.x, kBallRadius - kGoalLine, kGoalLine - kBallRadius);
    if (world.grip == Grip::Feet) {
        ball.fall();
        // At his feet the ball may drop but not bounce up.
        ball.rise = std::min(ball.rise, 0.0f);
    } else {
        const float height = world.grip == Grip::Hands ? kChest : carrier.card.height + kAboveHead;
        ball.y += std::clamp(height - ball.y, -kGatherSpeed * kTick, kGatherSpeed * kTick);
    }
    // Taken from the distance really covered, limits included, so it must come before the position
    // is overwritten.
    ball.vel = (next - ball.pos) / kTick;
    ball.pos = next;
}

}  // namespace ozm::starvane
