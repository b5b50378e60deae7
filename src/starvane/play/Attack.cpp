#include "starvane/play/Attack.hpp"

#include "starvane/play/Judgement.hpp"
#include "starvane/play/Shape.hpp"

namespace ozm::starvane {
namespace {

constexpr float kLookInterval = 0.9f;
constexpr float kRoamRange = 6.5f;
constexpr float kSpaceMisjudgement = 5;
constexpr int kSpacesTried = 4;
constexpr float kOnsideMargin = 1.2f;
constexpr float kLineSense = 2.2f;    // metres by which an ordinary mover misjudges the offside line
constexpr float kLostLine = 3.5f;     // how fast that grows for a mover well below the match
constexpr float kEagerToRun = 2.2f;   // and how fast his runs, timed or not, grow in number
constexpr float kDrawnToMarkers = 2;  // how fast a poor mover's drift into a marker's shadow grows
constexpr float kShadowDepth = 1;     // metres behind the marker, seen from the ball
constexpr float kRunChance = 0.25f;
constexpr float kLureOfAHighLine = 2;
constexpr float kOverlapChance = 0.15f;
constexpr float kCounterTime = 5;
constexpr float kCounterSurge = 8;
constexpr float kFollowRange = 24;   // metres from goal within which a player follows a shot in
constexpr float kFollowGap = 3;      // metres short of the keeper, where what he cannot hold drops
constexpr float kFollowTime = 1.5f;  // seconds after the keeper got to it that he is still followed in

/// How good a point is to wait for a pass in: away from opponents and team-mates, with a clear line to the
/// ball.
float appeal(const World& world, const Player& player, Vec point) {
    const Team& team = world.teamOf(player);
    float lane = 4;
    for (const Player& rival : world.rivalsOf(player).players) {
        const Vec start = mix(world.ball.pos, point, 0.15f);
        lane = lesser(lane, distance(rival.pos, nearestOnSegment(start, point, rival.pos)));
    }
    float crowding = 0;
    for (const Player& mate : team.players) {
        if (&mate != &player) crowding += ramp(squaredDistance(mate.intent.target, point), square(9), 0);
    }
    const float room = lesser(world.rivalsOf(player).gapAt(point), 7.0f);
    return room + 1.2f * lane - 5 * crowding + 25 * threat(team.view(point));
}

Vec onside(Vec seen, float line) {
    return onPitch({std::min(seen.x, line - kOnsideMargin), seen.z}, 1.5f);
}

void findSpace(World& world, Player& player, Vec place, float line) {
    const Team& team = world.teamOf(player);
    const float freedom = mix(0.5f, 1, ramp(player.orders.station.advance, 0, 0.5f));
    const float range = kRoamRange * freedom * player.bySkill(Att_Offtheball, 0.5f);
    // A poor mover does not see which space is best.
    const float misjudgement = kSpaceMisjudgement * player.bySkill(Att_Offtheball, -0.9f);
    // A poor mover loses the line and strays beyond it.
    player.lineMisread = std::abs(world.dice.error(kLineSense * player.failings(Att_Offtheball, kLostLine)));
    float best = appeal(world, player, team.view(onside(place + player.roam, line)));
    for (int i = 0; i < kSpacesTried; ++i) {
        const Vec roam{world.dice.between(-range, range), world.dice.between(-range, range)};
        const float value =
            appeal(world, player, team.view(onside(place + roam, line))) + world.dice.error(misjudgement);
        if (value <= best) continue;
        best = value;
        player.roam = roam;
    }
}

/// A mover far below the match drifts towards the opponent nearest to where he means to stand, into the
/// shadow that the man casts from the ball, where a pass cannot find him. The rest stand where they meant to.
Vec driftIntoShadow(const World& world, const Player& player, Vec target) {
    const float drawn = 1 - 1 / player.failings(Att_Offtheball, kDrawnToMarkers);
    if (drawn == 0) return target;
    const Player& marker = world.rivalsOf(player).nearestTo(target);
    const Vec shadow = marker.pos + towards(world.ball.pos, marker.pos) * kShadowDepth;
    return mix(target, shadow, drawn);
}

bool isCountering(const World& world, const Player& player) {
    return player.orders.counters && world.time < world.wonAt + kCounterTime;
}

/// The carrier is free to look up and play the ball forwards.
bool invitesARun(const World& world, const Team& team) {
    const Player* carrier = world.carrier;
    return carrier && carrier->team == team.index && world.pressureOn(*carrier) < 0.5f &&
           dot(carrier->facing, team.view({1, 0})) > 0;
}

void considerRunInBehind(World& world, Player& player, float line) {
    constexpr float kNearTheLine = 12;
    constexpr float kPassingRange = 42;
    constexpr float kRunTime = 2.4f;
    const Team& team = world.teamOf(player);
    const Vec seen = team.view(player.pos);
    const float advance = player.orders.station.advance;
    if (advance < 0.5f || seen.x > line || seen.x < line - kNearTheLine) return;
    if (distance(player.pos, world.ball.pos) > kPassingRange) return;

    // A poor mover runs more often than he should, and none of it timed.
    const float eagerness =
        advance * player.failings(Att_Offtheball, kEagerToRun) * (isCountering(world, player) ? 2.0f : 1.0f);
    const float invitation = mix(1, kLureOfAHighLine, ramp(line, kFinalThird + 10, kFinalThird - 5));
    // A good mover goes when the carrier can find him, a poor one whenever.
    const float read = std::clamp(0.5f + player.skill(Att_Offtheball), 0.0f, 1.0f);
    const float timing = mix(1, invitesARun(world, team) ? 2 : 0, read);
    if (!world.dice.chance(kRunChance * eagerness * invitation * timing)) return;
    const Vec target{std::min(line + kNearTheLine, kSixYardLine), seen.z * 0.7f + world.dice.between(-7, 7)};
    const auto kind = player.orders.row == eFmtVertical::FW ? eAIStrategy::OffBall_BreakThroughOffsideLine
                                                            : eAIStrategy::OffBall_Assault2ndLine;
    player.run = {team.view(onPitch(target, 3)), world.time + kRunTime, kind};
}

/// A player behind the ball on its side of the pitch pushes up to his overlap cell; on the wing, on past the
/// ball.
void considerOverlap(World& world, Player& player, const Shape& shape) {
    constexpr float kSameSide = 16;
    constexpr float kRunTime = 4;
    const Team& team = world.teamOf(player);
    const Orders& orders = player.orders;
    const Vec ball = team.view(world.ball.pos);
    const Vec seen = team.view(player.pos);
    const bool centreBack = orders.row == eFmtVertical::DF && !orders.onWing;
    if (centreBack || orders.overlapStation.advance <= orders.station.advance) return;
    if (ball.x < -kFinalThird || seen.x > ball.x || std::abs(seen.z - ball.z) > kSameSide) return;
    if (!world.dice.chance(kOverlapChance * orders.overlapRate)) return;

    Vec target = shape.placeOf(orders, orders.overlapStation);
    if (orders.onWing) target = {std::max(target.x, ball.x + kSameSide), sign(target.z) * (kTouchline - 5)};
    player.run = {team.view(onPitch(target, 4)), world.time + kRunTime, eAIStrategy::OffBall_SidePlay};
}

/// A runner checks his stride at the offside line until the pass is played, as well as he reads the line.
void followRun(const World& world, Player& player, float line) {
    constexpr float kLeanOverTheLine = 3;
    const Team& team = world.teamOf(player);
    // One who times his run badly is still beyond the line when the pass is played.
    const float lateCheck = 1 + player.lineMisread;
    const float furthest =
        world.carrier ? line + player.lineMisread - kOnsideMargin : line + kLeanOverTheLine;
    Vec target = team.view(player.run.target);
    target.x = std::min(target.x, furthest);
    if (world.carrier && team.view(player.pos).x > line + lateCheck) player.run = {};
    player.intent = {team.view(target), kSprint, player.run.kind};
}

/// A player who sees that the pass is coming to him sets off for it. Ahead of the ball he times his burst
/// against the line: he goes as soon as he would still be onside when it is played, though a poor mover, who
/// misjudges the line, goes too early, and for a ball into space he is slow to see that it is his.
void answerCall(const World& world, Player& player, float line) {
    const Kick& pass = *world.windUp;
    const Team& team = world.teamOf(player);
    const bool toFeet = pass.kind == KickKind::Pass;
    const float contact = world.carrier ? std::max(0.0f, -world.carrier->action.clock) : 0;
    const float atContact = team.view(player.pos).x + team.view(player.vel).x * contact +
                            0.5f * player.acceleration() * square(contact);
    const bool holds =
        !toFeet && (atContact > line + player.lineMisread || world.time < setsOffAt(world, player));
    if (!holds) player.intent.target = pass.target;
    player.intent.pace = toFeet ? std::max(player.intent.pace, kJog) : kSprint;
    player.intent.strategy =
        toFeet ? eAIStrategy::CreationSpace_PassReceive : eAIStrategy::callplay_TypeThrough;
}

/// The side is about to shoot, its shot is on its way, or the keeper has only just got to it and not held it.
bool shotIsLoose(const World& world, const Team& team) {
    const Flight& flight = world.flight;
    if (world.carrier)
        return world.windUp && world.windUp->kind == KickKind::Shot && world.carrier->team == team.index;
    if (!flight.sender) return false;
    if (flight.kick.kind == KickKind::Shot) return flight.sender->team == team.index;
    return flight.kick.kind == KickKind::Deflection &&
           flight.sender == &world.team(1 - team.index).keeper() && world.time < flight.began + kFollowTime;
}

/// A player near the box follows the shot in, as strikers do, to be first to a ball that the keeper spills.
bool followShotIn(const World& world, Player& player) {
    const Team& team = world.teamOf(player);
    if (distance(team.view(player.pos), kTheirGoal) > kFollowRange || !shotIsLoose(world, team)) return false;
    const Vec keeper = world.rivalsOf(player).keeper().pos;
    player.intent = {keeper + towards(keeper, player.pos) * kFollowGap, kSprint,
                     eAIStrategy::OffBall_Assault2ndLine, Stance::Watchful};
    return true;
}

eAIStrategy offBallStrategy(eFmtVertical row) {
    return static_cast<eAIStrategy>(static_cast<int>(eAIStrategy::OffBall_FW) + static_cast<int>(row));
}

}  // namespace

void planAttack(World& world, Team& team) {
    // The side moves up for where a pass is going, not for where it is.
    const Kick& pass = world.flight.kick;
    const Vec focus = !world.carrier && pass.isPass() ? pass.target : world.ball.pos;
    const float line = std::max(world.offsideLine(team), team.view(focus).x);
    const Shape shape = Shape::attacking(team.view(focus), line);

    for (Player& player : team.players) {
        if (player.isKeeper || &player == world.carrier) continue;
        if (world.windUp && world.windUp->receiver == &player) {
            answerCall(world, player, line);
            continue;
        }
        if (followShotIn(world, player)) continue;
        const Vec place = shape.placeOf(player.orders);
        if (world.time >= player.nextLookAround && world.time >= player.run.until) {
            player.nextLookAround = world.time + kLookInterval * world.dice.between(0.6f, 1.4f);
            findSpace(world, player, place, line);
            considerOverlap(world, player, shape);
            considerRunInBehind(world, player, line);
        }
        if (world.time < player.run.until) {
            followRun(world, player, line);
            continue;
        }
        const bool breaks = isCountering(world, player);
        const Vec surge{breaks ? kCounterSurge * player.orders.station.advance : 0, 0};
        const Vec meant = team.view(place + player.roam + surge);
        const Vec target = team.view(onside(team.view(driftIntoShadow(world, player, meant)), line));
        const float haste = (breaks ? 1.6f : 1.05f) * world.drive(player);
        player.intent = {target, std::min(paceTo(player, target) * haste, kSprint),
                         offBallStrategy(player.orders.row)};
    }
}

}  // namespace ozm::starvane
