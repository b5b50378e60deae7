#include "starvane/play/Keeper.hpp"

#include "starvane/play/Possession.hpp"
#include "starvane/world/Ratings.hpp"

namespace ozm::starvane {
namespace {

using enum eAnimStateType;

constexpr float kDiveTime = 0.4f;
constexpr float kDiveSpeed = 3.7f;
constexpr float kArmReach = 1.15f;
constexpr float kStandingReach = 0.7f;
constexpr float kHandsInFront = 0.3f;
constexpr float kHoldChance = 0.5f;
constexpr float kFumble = 0.1f;  // of the balls that an ordinary keeper has in his hands
// However poor his hands, he holds most of the balls that he has in them.
constexpr float kMostFumbles = 3;  // times an ordinary keeper's
constexpr float kTipsItWide = 0.6f;
constexpr float kLongestShotTime = 1.6f;
constexpr float kSmotherRange = 2.4f;
constexpr float kSmotherTime = 0.26f;
constexpr float kSmotherChance = 0.45f;
constexpr float kRushRange = 17;
constexpr float kRushShare = 0.3f;  // of the way from his goal to the ball

bool wouldScore(const World& world) {
    return world.ball.after(kLongestShotTime).inNet;
}

/// The carrier is near the goal with no defender left between.
bool isThrough(const World& world, const Team& team) {
    if (!world.carrier || world.carrier->team == team.index) return false;
    const Vec goal = team.view(kOwnGoal);
    const Vec ball = world.ball.pos;
    return distance(ball, goal) < kRushRange && team.gapAt(ball + towards(ball, goal) * 3) > 3;
}

void hold(World& world, Player& keeper) {
    bookTouch(world, keeper);
    takeControl(world, keeper, Grip::Hands);
    keeper.intent = {keeper.pos, kWalk, eAIStrategy::GK_Clearing};
    world.call = Call{ePlayState::GK_Catch, keeper.team, keeper.pos};
}

/// The ball slips out of his hands and drops in front of him, for whoever is quickest to it.
void fumble(World& world, Player& keeper) {
    if (world.flight.kick.kind == KickKind::Shot) ++world.teamOf(keeper).tally.spills;
    keeper.action.type = GK_PUNCH;
    bookTouch(world, keeper);
    const Vec ahead = turned(world.teamOf(keeper).view({1, 0}), world.dice.error(1));
    deflect(world, keeper, ahead * world.dice.between(1.5f, 4), world.dice.between(0, 1));
}

void bookSave(World& world, Player& keeper) {
    if (world.flight.kick.kind == KickKind::Shot) ++world.teamOf(keeper).tally.catches;
    if (!world.shooter || !wouldScore(world)) return;
    bookShotOnTarget(world);
    keeper.rating += rating::kSave;
}

/// Pushes the ball round the post or over the bar if he can, and otherwise back into play.
void parry(World& world, Player& keeper) {
    Dice& dice = world.dice;
    const Team& team = world.teamOf(keeper);
    const Vec seen = team.view(world.ball.pos);
    const float side = sign(seen.z);
    // A safe pair of hands pushes it well clear and wide; a poor one drops it in front of him.
    const float clear = keeper.bySkill(GK_Handling, 0.8f);
    Vec away{dice.between(0.3f, 1), side * dice.between(0.3f, 1) * clear};
    if (dice.chance(kTipsItWide * keeper.bySkill(GK_Handling, 0.5f))) {
        away = Vec{-kGoalLine, side * (std::max(std::abs(seen.z), kPost) + dice.between(2.5f, 6))} - seen;
    } else if (world.flight.kick.kind == KickKind::Shot) {
        ++world.teamOf(keeper).tally.spills;
    }
    const float speed = std::max(world.ball.speed() * dice.between(0.35f, 0.55f) * clear, 2.5f);
    deflect(world, keeper, team.view(unit(away)) * speed, dice.between(1, 5));
}

float armReach(const Player& keeper) {
    constexpr float kOrdinaryHeight = 1.8f;
    return kArmReach * keeper.card.height / kOrdinaryHeight;
}

/// From close in, it is how big he makes himself and how long he stays up that saves: one who is poor at it
/// goes down early and leaves the shooter room.
float reachAgainst(const World& world, const Player& keeper) {
    const float closeIn = ramp(distance(world.flight.from, keeper.pos), 14, 6);
    return armReach(keeper) * mix(1, 2 - keeper.mistakes(GK_OneToOne, 0.6f), closeIn);
}

/// Whether the free ball is worth a dive: it is going in, or is a shot that will be close.
bool threatensGoal(const World& world, const Team& team) {
    constexpr float kHarmlessSpeed = 6;
    const Vec pos = team.view(world.ball.pos);
    const Vec vel = team.view(world.ball.vel);
    if (vel.x >= 0 || world.ball.speed() < kHarmlessSpeed) return false;
    const float seconds = (-kGoalLine - pos.x) / vel.x;
    if (seconds > kLongestShotTime || std::abs(pos.z + vel.z * seconds) > kPost + 0.7f) return false;
    return world.flight.kick.kind == KickKind::Shot ||
           (world.flight.kick.receiver != &team.keeper() && wouldScore(world));
}

void goForShot(World& world, Player& keeper) {
    const Ball& ball = world.ball;
    const Vec heading = unit(ball.vel);
    const float level = dot(keeper.pos - ball.pos, heading);
    const Vec point = ball.pos + heading * level;
    const float way = level - kHandsInFront;
    const float seconds = way > 0 ? loftTime(way, ball.speed()) : 0;
    keeper.intent = {point, kSprint, eAIStrategy::GK_Tense_2, Stance::Square, world.flight.from};
    if (seconds > kDiveTime) return;

    const float gap = distance(keeper.pos, point);
    const float diveSpeed = kDiveSpeed * keeper.bySkill(GK_Reflex, 0.22f);
    const float stretch = gap - diveSpeed * seconds;
    const float height = std::min(ball.after(seconds).y, keeper.highestReach());
    const float ease = ramp(ball.speed(), 36, 14) * ramp(stretch, reachAgainst(world, keeper), 0);
    const bool holds = world.dice.chance(2 * kHoldChance * ease * keeper.bySkill(GK_Handling, 0.9f));
    const auto type = !holds ? GK_PUNCH : gap < kStandingReach ? GK_CATCH : GK_CATCH_MOVE;
    const float travel = gap < kStandingReach ? gap : gap - kStandingReach;
    const float speed = std::min(diveSpeed, travel / std::max(seconds, kTick));
    const float direction = gap < kStandingReach ? 0 : keeper.bearing(point);
    keeper.action = {type, -seconds, direction, height, towards(keeper.pos, point) * speed, level > 0};
    keeper.vel = *keeper.action.lunge;
}

void settleDive(World& world, Player& keeper) {
    const Ball& ball = world.ball;
    const Vec travel = ball.vel * (2 * kTick);
    const float gap =
        distance(keeper.pos, nearestOnSegment(ball.pos - travel, ball.pos + travel, keeper.pos));
    if (world.carrier || ball.inNet || gap > reachAgainst(world, keeper) || ball.y > keeper.highestReach()) {
        keeper.action.type = GK_PUNCH;
        return;
    }
    bookSave(world, keeper);
    if (keeper.action.type == GK_PUNCH) {
        parry(world, keeper);
    } else {
        hold(world, keeper);
    }
}

void considerSmother(World& world, Player& keeper) {
    const Vec ballThen = world.ball.pos + world.carrier->vel * kSmotherTime;
    if (distance(keeper.pos, ballThen) > kSmotherRange || !inOwnBox(world.seenPos(keeper))) return;
    const Vec lunge = limited((ballThen - keeper.pos) / (2 * kSmotherTime), kDiveSpeed);
    keeper.action = {GK_TACKLE, -kSmotherTime, keeper.bearing(ballThen), kBallRadius, lunge, true};
}

void settleSmother(World& world, Player& keeper) {
    Player* carrier = world.carrier;
    if (distance(keeper.pos, world.ball.pos) > armReach(keeper) + kBallRadius || world.ball.y > 1) return;
    if (!carrier) return saveWithBody(world, keeper);
    const float duel = keeper.skill(GK_OneToOne) - carrier->skill(Att_Dribble);
    if (carrier->team == keeper.team || !world.dice.chance(kSmotherChance + 0.3f * duel)) return;
    carrier->action = {};
    keeper.rating += rating::kSave;
    world.flight.kick.kind = KickKind::Deflection;
    hold(world, keeper);
}

}  // namespace

float commandOfTheBox(const Player& keeper) {
    constexpr float kFurthestOut = 4.5f;  // metres further off his line, for a keeper gifted in the air
    return kFurthestOut * std::max(0.0f, keeper.skill(GK_AerialAbility));
}

Vec keeperPlace(Vec ball, const Player& keeper) {
    constexpr float kOffTheLine = 1.6f;
    constexpr float kSweeping = 13;
    const float range = distance(ball, kOwnGoal);
    Vec place = kOwnGoal + towards(kOwnGoal, ball) * mix(kOffTheLine + 1, kSweeping, ramp(range, 24, 85));
    place = kOwnGoal + limited(place - kOwnGoal, range / 2);
    place.x = std::max(place.x, mix(0.5f, 1.2f, ramp(range, 12, 25)) * kOffTheLine - kGoalLine);
    // With the ball out wide near his box, one who commands the air stands out where the crosses drop.
    const float crossing =
        ramp(std::abs(ball.z), kPost + 4, kPost + 12) * ramp(ball.x, -kGoalLine + 40, -kGoalLine + 25);
    place.x += commandOfTheBox(keeper) * crossing;
    // For a ball out wide he stays between his posts, ready for the cross.
    const float widest = std::max(kPost * mix(0.85f, 0.4f, ramp(range, 12, 25)), (place.x + kGoalLine) / 2);
    return {place.x, std::clamp(place.z, -widest, widest)};
}

void planKeeper(World& world, Team& team) {
    constexpr float kAlertRange = 32;
    Player& keeper = team.keeper();
    if (&keeper == world.carrier || (world.shooter && world.shooter->team != team.index)) return;
    const Vec ball = team.view(world.ball.pos);
    if (isThrough(world, team)) {
        const float share = kRushShare * keeper.bySkill(GK_OneToOne, 0.4f);
        keeper.intent = {team.view(mix(kOwnGoal, ball, share)), kRun, eAIStrategy::GK_Pressing,
                         Stance::Square};
    } else if (world.possession != team.index && distance(ball, kOwnGoal) < kAlertRange) {
        keeper.intent = {team.view(keeperPlace(ball, keeper)), kRun, eAIStrategy::GK_Tense, Stance::Square};
    } else {
        keeper.intent = {team.view(keeperPlace(ball, keeper)), kJog, eAIStrategy::GK_MoveCenter,
                         Stance::Watchful};
    }
}

void playKeeper(World& world, Team& team) {
    Player& keeper = team.keeper();
    if (&keeper == world.carrier || world.call) return;
    if (keeper.action.due() && keeper.action.type >= GK_PUNCH) {
        keeper.action.unsettled = false;
        return keeper.action.type == GK_TACKLE ? settleSmother(world, keeper) : settleDive(world, keeper);
    }
    if (keeper.action.lunge) return;

    if (world.carrier) {
        if (world.carrier->team != team.index) considerSmother(world, keeper);
    } else if (world.time >= world.flight.keeperReacts && world.time >= keeper.nextTouch &&
               world.lastToTouch != &keeper && threatensGoal(world, team)) {
        goForShot(world, keeper);
    }
}

void claim(World& world, Player& keeper) {
    constexpr float kPunchInACrowd = 0.5f;
    constexpr float kPunchSpeed = 13;
    // With a man on him, for a keeper whose errors in the air are twice the usual.
    constexpr float kFlapInACrowd = 0.1f;
    constexpr float kMisjudging = 3;
    bookSave(world, keeper);
    const float crowd = world.ball.y > keeper.card.height ? world.pressureOn(keeper) : 0;
    const float aerial = keeper.bySkill(GK_AerialAbility, -0.9f);
    // A keeper who misjudges a high ball among the heads gets only a glove to it, and it drops in his box.
    const bool shot = world.flight.kick.kind == KickKind::Shot;
    if (!shot &&
        world.dice.chance(kFlapInACrowd * crowd * (keeper.failings(GK_AerialAbility, kMisjudging) - 1)))
        return fumble(world, keeper);
    const bool punches = world.dice.chance(kPunchInACrowd * crowd * aerial);
    // Even a ball in his hands may slip out of them.
    if (!punches && world.dice.chance(kFumble * std::min(keeper.mistakes(GK_Handling, 2.5f), kMostFumbles)))
        return fumble(world, keeper);
    if (world.flight.kick.kind == KickKind::Cross) ++world.teamOf(keeper).tally.crossesClaimed;
    keeper.rating += rating::kClaim;
    if (!punches) return hold(world, keeper);

    // The worse he is in the air, the less of the ball he gets.
    keeper.action.type = GK_PUNCH;
    bookTouch(world, keeper);
    const Vec away = turned(world.teamOf(keeper).view({1, 0}), world.dice.error(0.6f * aerial));
    deflect(world, keeper, away * (kPunchSpeed / aerial), world.dice.between(3, 7));
}

void saveWithBody(World& world, Player& keeper) {
    if (!keeper.action.lunge) keeper.action = {GK_PUNCH, 0, 0, world.ball.y};
    bookSave(world, keeper);
    parry(world, keeper);
}

}  // namespace ozm::starvane
