#include "starvane/play/Touches.hpp"

#include "starvane/play/Chase.hpp"
#include "starvane/play/Judgement.hpp"
#include "starvane/play/Keeper.hpp"
#include "starvane/play/Passing.hpp"
#include "starvane/play/Possession.hpp"
#include "starvane/play/Shooting.hpp"
#include "starvane/play/Striking.hpp"
#include "starvane/play/Tackles.hpp"
#include "starvane/world/Ratings.hpp"

namespace ozm::starvane {
namespace {

constexpr float kBody = 0.45f;     // a ball this close hits him whether he is ready or not
constexpr float kStretch = 1.15f;  // the reach of a player who expects the ball
constexpr float kAnticipation = 0.24f;
static_assert(kAnticipation / kTick < Course::kLongest);
constexpr float kTooHotToTrap = 19;
constexpr float kFirstTimeChance =
    0.27f;  // he shoots at once from where a shot is at least this likely to score
constexpr float kHeaderRange = 13.5f;
constexpr float kDuelRange = 1.8f;
constexpr float kFacingTheBall = 0.5f;  // what a defender gains in the air in his own box
constexpr float kPushInDuel = 0.06f;
constexpr float kMiscontrol = 0.03f;
constexpr float kHeadedBehind = 0.25f;
constexpr float kCaughtUnderIt = 0.7f;  // seconds before a keeper beaten in the air can save

enum class Touch { Trap, Header, Volley, Block, Catch };

bool isChaser(const World& world, const Player& player) {
    return world.chasers[static_cast<std::size_t>(player.team)] == &player;
}

bool hasReacted(const World& world, const Player& player) {
    return world.flight.kick.receiver == &player || world.time > world.flight.began + reactionTime(player);
}

/// How far from him the player would play a ball such as this; 0 if he lets it go.
float reachFor(const World& world, const Player& player, const Ball& ball) {
    constexpr float kSlowBall = 6;
    if (world.time < player.nextTouch || player.action.lunge || ball.y > player.highestReach()) return 0;
    const bool shot = world.flight.kick.kind == KickKind::Shot;
    const bool ownBall = world.flight.sender->team == player.team;
    if (ownBall && (shot || (!isChaser(world, player) && ball.speed() > kSlowBall))) return 0;
    if (shot || !hasReacted(world, player)) return ball.y < player.card.height ? kBody : 0;
    if (player.isKeeper && isChaser(world, player)) return kStretch;
    if (ball.y > kHighestTrap) return wouldHead(world, player, ball.pos) ? kReach : 0;
    return world.flight.kick.receiver == &player ? kStretch : kReach;
}

Touch touchFor(const World& world, const Player& player, const Ball& ball) {
    const Vec seen = world.teamOf(player).view(ball.pos);
    const bool ownBall = world.flight.sender->team == player.team;
    const bool hot = ball.speed() > kTooHotToTrap || world.flight.kick.kind == KickKind::Shot;
    if (!ownBall && (hot || !hasReacted(world, player)) && ball.y < kHighestTrap) return Touch::Block;
    if (player.isKeeper && inOwnBox(seen) && !(ownBall && world.flight.kick.isPass())) return Touch::Catch;
    if (ball.y > kHighestTrap) return world.flight.kick.kind == KickKind::Shot ? Touch::Block : Touch::Header;
    return shotChance(seen) > kFirstTimeChance && ball.y < 1 ? Touch::Volley : Touch::Trap;
}

/// The movement with which the player meets `ball` in `seconds`.
Action actionFor(const World& world, const Player& player, Touch touch, const Ball& ball, float seconds) {
    using enum eAnimStateType;
    const Vec goal = world.teamOf(player).view(kTheirGoal);
    const float foot = footFor(player, ball.pos);
    switch (touch) {
        case Touch::Header: return {HEADING, -seconds, player.bearing(goal), ball.y};
        case Touch::Volley: return kickAction(player, {KickKind::Shot, goal}, Contact::FirstTime, seconds);
        case Touch::Block: return {KICK, -seconds, static_cast<float>(eAnimKick::INTERCEPT), foot};
        case Touch::Catch: return {GK_CATCH, -seconds, player.bearing(ball.pos), ball.y};
        default: return {TRAPPING, -seconds, ball.y, foot};
    }
}

/// Starts the movement of a chaser whom the ball is about to reach, so that it is seen to meet the ball.
void anticipate(World& world, Player& player) {
    constexpr float kFurthest = 9;
    const bool winding = !player.action.idle() && player.action.clock < 0;
    if ((!player.action.idle() && !winding) || player.action.lunge) return;
    if (distance(player.pos, world.ball.pos) > kFurthest) return;

    world.nextTicks.follow(world.ball, kTick);
    float lastGap = kFurthest;
    std::size_t ticks = 0;
    for (float seconds = kTick; seconds < kAnticipation; seconds += kTick) {
        const Ball& ball = world.nextTicks.ahead(++ticks);
        const float gap = distance(player.pos + player.vel * seconds, ball.pos);
        // His reach is the dearer test, and it matters only once the ball comes no closer.
        if ((gap < kBody + kBallRadius || gap >= lastGap) && gap < reachFor(world, player, ball)) {
            player.action = actionFor(world, player, touchFor(world, player, ball), ball, seconds);
            return;
        }
        lastGap = gap;
    }
}

void block(World& world, Player& player) {
    constexpr float kGlances = 0.55f;
    Dice& dice = world.dice;
    if (world.flight.kick.kind == KickKind::Shot) player.rating += rating::kBlock;
    if (world.flight.kick.isPass()) ++world.teamOf(player).tally.interceptions;
    const bool glances = dice.chance(kGlances);
    const float turn = dice.eitherSign() * (glances ? dice.between(0.35f, 1.0f) : dice.between(1.5f, 3.0f));
    const float kept = glances ? dice.between(0.55f, 0.8f) : dice.between(0.2f, 0.45f);
    deflect(world, player, turned(world.ball.vel, turn) * kept, dice.between(0, 6));
}

void trap(World& world, Player& player) {
    const Ball& ball = world.ball;
    const bool meantForHim = world.flight.sender->team == player.team;
    // Pace and height make a ball hard, and pressure makes any ball harder: technique is the answer to both,
    // and balance to the man on him.
    const float hardness =
        ramp(ball.speed(), 4, 16) * (meantForHim ? 1.0f : 6.0f) + ramp(ball.y, 0.3f, 1.2f) * 2;
    const float technique = player.bySkill(Tec_Technique, -0.4f) * player.failings(Tec_Technique, 0.45f);
    const float difficulty = hardness * technique;
    const float risk = kMiscontrol * difficulty * (1 + world.challengeOn(player)) *
                       player.bySkill(Tec_Trapping, -0.9f) * player.failings(Tec_Trapping, 0.8f);
    if (world.dice.chance(risk)) {
        ++world.teamOf(player).tally.miscontrols;
        deflect(world, player, turned(ball.vel, world.dice.error(0.9f)) * 0.45f, world.dice.between(0, 3));
        return;
    }
    takeControl(world, player, Grip::Feet);
    const Vec onwards = onPitch(player.pos + player.vel * 0.6f + world.teamOf(player).view({1.5f, 0}), 1.5f);
    player.intent = {onwards, kRun, eAIStrategy::dribble, Stance::Easy, onwards};
}

Kick chooseHeader(World& world, Player& player) {
    constexpr float kNodRange = 16;
    constexpr float kClearanceRange = 20;
    const Team& team = world.teamOf(player);
    const Vec seen = team.view(world.ball.pos);
    if (distance(seen, kTheirGoal) < kHeaderRange) return aimHeader(world, player);
    if (seen.x > -kFinalThird) return bestLob(world, player, kNodRange, Offside::Applies).kick;

    Kick away = clearance(world, player, kClearanceRange);
    if (seen.x < -kPenaltySpot.x && world.dice.chance(kHeadedBehind * (0.5f + world.pressureOn(player)))) {
        away.target = team.view({-kGoalLine - 3, sign(seen.z) * (std::abs(seen.z) + kClearanceRange / 2)});
    }
    return away;
}

/// A keeper in his own box may take the rivals' ball in his hands.
bool mayHandle(const World& world, const Player& player) {
    return player.isKeeper && inOwnBox(world.seenPos(player)) && world.flight.sender->team != player.team;
}

float aerialStrength(const World& world, const Player& player) {
    constexpr float kPerMetre = 3;
    constexpr float kPower = 0.45f;  // a strong man outjumps an ordinary one, a weak one is brushed aside
    constexpr float kHands = 0.5f;   // what a keeper gains by reaching above the heads
    constexpr float kCommand = 5;    // a keeper gifted in the air takes the ball off the heads
    const float position = inOwnBox(world.seenPos(player)) ? kFacingTheBall : 0;
    const float body = position + kPerMetre * player.card.height;
    if (mayHandle(world, player))
        return body + kHands + kCommand * pronounced(player.skill(GK_AerialAbility));
    return body + 0.3f * player.skill(Tec_Heading) + kPower * pronounced(player.skill(Phy_Strength));
}

/// Whether the keeper comes through the crowd and takes the ball off the header's head.
bool keeperClaimsIt(World& world, const Player& header) {
    constexpr float kArms = 0.6f;  // how much further than a head his hands reach
    Player& keeper = world.rivalsOf(header).keeper();
    if (!mayHandle(world, keeper) || keeper.action.lunge) return false;
    const bool near = distance(keeper.pos, world.ball.pos) <= kDuelRange + kArms;
    if (near && aerialStrength(world, keeper) + world.dice.error(1) > aerialStrength(world, header))
        return true;
    // He came for it and was beaten to it: he is left off his line, and cannot get back for the header.
    if (isChaser(world, keeper)) keeper.nextTouch = world.time + kCaughtUnderIt;
    return false;
}

/// Who gets his head to a high ball, if an opponent jumps with the player.
Player& winnerInTheAir(World& world, Player& player) {
    if (keeperClaimsIt(world, player)) return world.rivalsOf(player).keeper();
    Player& rival = world.rivalsOf(player).nearestTo(world.ball.pos);
    if (distance(rival.pos, world.ball.pos) > kDuelRange || rival.action.lunge) return player;
    if (rival.action.idle()) rival.action = actionFor(world, rival, Touch::Header, world.ball, 0);
    const bool wins = aerialStrength(world, player) + world.dice.error(1) > aerialStrength(world, rival);
    Player& winner = wins ? player : rival;
    for (Team& team : world.teams) ++team.tally.aerialDuels;
    ++world.teamOf(winner).tally.aerialDuelsWon;
    Player& loser = wins ? rival : player;
    loser.nextTouch = world.time + 0.5f;
    if (!inOwnBox(world.seenPos(loser)) && world.dice.chance(kPushInDuel * loser.orders.aggression)) {
        commitFoul(world, loser, winner, eNotiFoulKind::COLLISION);
    }
    return winner;
}

void play(World& world, Player& first) {
    const Touch touch = touchFor(world, first, world.ball);
    Player& player = touch == Touch::Header ? winnerInTheAir(world, first) : first;
    if (&player != &first && mayHandle(world, player)) {
        player.action = actionFor(world, player, Touch::Catch, world.ball, 0);
        return claim(world, player);
    }
    player.action = actionFor(world, player, touch, world.ball, 0);
    if (touch == Touch::Block && player.isKeeper) return saveWithBody(world, player);
    if (touch == Touch::Block) return block(world, player);
    if (touch == Touch::Catch) return claim(world, player);
    if (world.call || !bookTouch(world, player)) return;

    if (touch == Touch::Trap) {
        trap(world, player);
    } else if (touch == Touch::Volley) {
        strike(world, player, aimShot(world, player), Contact::FirstTime);
    } else {
        const Kick header = chooseHeader(world, player);
        player.action.param1 = player.bearing(header.target);
        strike(world, player, header, Contact::Head);
    }
}

/// The nearest player who has the ball within reach and will get it no closer.
Player* findToucher(World& world) {
    const Ball& ball = world.ball;
    const Vec before = ball.pos - ball.vel * kTick;
    Player* toucher = nullptr;
    float least = kStretch;
    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            if (squaredDistance(player.pos, ball.pos) > square(2 * kReach)) continue;
            const float gap = distance(player.pos, nearestOnSegment(before, ball.pos, player.pos));
            const bool closing = dot(ball.pos - player.pos, ball.vel - player.vel) < 0;
            if (gap >= least || gap >= reachFor(world, player, ball)) continue;
            if (closing && gap > kBody + kBallRadius) continue;
            toucher = &player;
            least = gap;
        }
    }
    return toucher;
}

}  // namespace

void touchFreeBall(World& world) {
    if (Player* toucher = findToucher(world)) return play(world, *toucher);
    for (Player* chaser : world.chasers) {
        if (chaser) anticipate(world, *chaser);
    }
}

}  // namespace ozm::starvane
