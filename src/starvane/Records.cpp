/*
 * Translates the world and the referee's state into the plain records that the client reads. The
 * functions keep no state and change nothing in the match, so they may be called in any order.
 * Positions and times are taken as passed in; interpolation is done by the caller beforehand.
 * Vectors on the ground become three coordinates, and facings become rotations about y.
 */
#include "starvane/Records.hpp"

#include "starvane/world/Ratings.hpp"

namespace ozm::starvane {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kPossessionTotal = 99;
// In metres per second; slower movement has no direction worth reporting.
constexpr float kStill = 0.3f;
constexpr float kCrouchingSpeed = 1.2f;
constexpr float kSidewaysFrom = 50;  // degrees
constexpr float kBackwardsFrom = 125;
// A ball that turned as fast as it rolls would flicker on screen.
constexpr float kShownSpin = 0.45f;

// Rounds to the nearest whole number by adding half the divisor: 2 of 3 gives (200 + 1) / 3 = 67.
// An empty whole gives 0 instead of a division by zero.
int percent(int part, int whole) {
    return whole > 0 ? (100 * part + whole / 2) / whole : 0;
}

std::array<float, 3> inSpace(Vec v, float y = 0) {
    return {v.x, y, v.z};
}

// A quaternion holds the sine and cosine of half the angle. Facing +x is a turn of 90 degrees, so
// y and w are both about 0.71. A zero vector gives an angle of 0 and thus no turn, which suits a
// ball at rest.
std::array<float, 4> turnToFace(Vec facing) {
    const float half = std::atan2(facing.x, facing.z) / 2;
    return {0, std::sin(half), 0, std::cos(half)};
}

void addStatistics(sGameState& state, const Tally& tally, std::size_t side) {
    state.iScore[side] = tally.goals;
    state.iShootCount[side] = tally.shots;
    state.iShootOnTarget[side] = tally.shotsOnTarget;
    state.iFoulCount[side] = tally.fouls;
    state.iPassAll[side] = tally.passes;
    state.iPassSuccess[side] = tally.passesCompleted;
    state.iPassRate[side] = percent(tally.passesCompleted, tally.passes);
    state.iCornerKicks[side] = tally.corners;
    state.iFreeKicks[side] = tally.freeKicks;
    state.iPenaltyKicks[side] = tally.penalties;
    state.iTacklesAll[side] = tally.tackles;
    state.iTacklesSuccess[side] = tally.tacklesWon;
    state.iTacklesRate[side] = percent(tally.tacklesWon, tally.tackles);
    state.iIntercepting[side] = tally.interceptions;
}

// The opponent's share is rounded and the user gets the remainder, so the sum holds whatever the
// rounding does. With 300 ticks for the user and 100 for the opponent the result is 25 and 74. An
// opponent with all the ticks is capped at 99, and with no ticks yet the result is 50 and 49.
sGameState::Pair possessionOf(const Tally& user, const Tally& opponent) {
    const int ticks = user.ticksInPossession + opponent.ticksInPossession;
    const int share = ticks > 0 ? std::min(percent(opponent.ticksInPossession, ticks), kPossessionTotal) : 50;
    return {share, kPossessionTotal - share};
}

// The order of the tests decides. The ball comes before the keeper's role, so a keeper with the
// ball at his feet dribbles. The angle comes last: 30 degrees is forwards, 90 sideways and -130
// backwards.
eAnimMoveType movementOf(const World& world, const Player& player, float direction) {
    using enum eAnimMoveType;
    const bool hasBall = world.carrier && world.carrier->number() == player.number();
    if (hasBall && world.grip == Grip::Feet) return MOVE_DRIBBLE;
    if (hasBall && world.grip == Grip::Hands) return player.action.idle() ? GK_IDLE_BALL : GK_IDLE_DANGER;
    if (player.isKeeper) return GK_IDLE;
    if (player.intent.strategy == eAIStrategy::CheckPlayer && length(player.vel) < kCrouchingSpeed)
        return IDLE_DEFENCE;
    if (std::abs(direction) > kBackwardsFrom) return MOVE_BACK;
    return std::abs(direction) > kSidewaysFrom ? MOVE_SIDE : IDLE;
}

}  // namespace

sGameState gameRecord(const World& world, const Referee& referee) {
    const GoalNote& goal = referee.lastGoal();
    // The clock is split into whole minutes and seconds: 754 becomes 12 and 34. The statistics
    // pairs start at zero and are filled in below.
    sGameState state{
        .bSecondHalf = referee.secondHalf(),
        .bGameOver = referee.state() == ePlayState::GameOver,
        .iBallPlayer = world.carrier ? world.carrier->number() : 0,
        .iSec = referee.clock() % kSecondsPerMinute,
        .iMin = referee.clock() / kSecondsPerMinute,
        .ePlayMode = referee.state(),
        .eLastPlayMode = referee.lastState(),
        .eFoulType = world.lastFoul,
        .iPossetion = possessionOf(world.team(0).tally, world.team(1).tally),
        .mainPlayerIndex = goal.scorer ? goal.scorer->number() : 0,
        .assistPlayerIndex = goal.assistant ? goal.assistant->number() : -1,
        .iCelemonyType = static_cast<int>(goal.celebration),
    };
    // The indices cross over because the record has the user, team 0, at [1].
    addStatistics(state, world.team(0).tally, 1);
    addStatistics(state, world.team(1).tally, 0);
    return state;
}

sBallData ballRecord(const Ball& ball, float step) {
    // The axis lies across the direction of travel, and distance over radius gives radians. At 10
    // m/s for 0.02 s the ball covers 0.2 m; 0.45 of that over 0.15 is 0.6 radians, or about 34
    // degrees. A step of 0 gives no spin, as for a ball in the hands.
    const Vec spin = rightOf(ball.vel) * (kShownSpin * step / kBallRadius * kDegreesPerRadian);
    return {inSpace(ball.pos, ball.y), inSpace(spin), length(spin), turnToFace(ball.vel)};
}

sPlayerData playerRecord(const World& world, const Player& player) {
    const Action& action = player.action;
    // The bearing is taken to a point, so the velocity is added to the position to make one.
    const float direction = length(player.vel) > kStill ? player.bearing(player.pos + player.vel) : 0;
    const eAnimMoveType movement = movementOf(world, player, direction);
    // Tells which meaning the second movement parameter has: the ball's height for a keeper
    // holding it, the stride for a dribbler, otherwise 0.
    const bool holdsBall =
        movement == eAnimMoveType::GK_IDLE_BALL || movement == eAnimMoveType::GK_IDLE_DANGER;
    return {
        .kPos = inSpace(player.pos),
        .kVal = inSpace(player.vel),
        .kQuternion = turnToFace(player.facing),
        .kTargetPos = inSpace(player.intent.target),
        .iTeam = player.team,
        .eAnimMove = movement,
        .fAnimMoveParam1 = direction,
        .fAnimMoveParam2 = holdsBall                                 ? world.ball.y
                           : movement == eAnimMoveType::MOVE_DRIBBLE ? world.stride
                                                                     : 0,
        .eAnimState = action.type,
        .fAnimStateParam1 = action.param1,
        .fAnimStateParam2 = action.param2,
        .iAnimParamEx = action.idle() ? 0 : static_cast<int>(std::lround(action.clock * 1000)),
        .eAiStrategy = player.intent.strategy,
        .playerPoint = std::clamp(player.rating, rating::kLowest, rating::kHighest),
    };
}

sPlayerData benchRecord(int team, int slot) {
    // The slot spaces the seats a metre apart, with the teams on opposite sides of the halfway
    // line: slot 11 sits at x = 11 for team 0 and at -11 for team 1. They face -z, towards the
    // pitch.
    const Vec seat{static_cast<float>(team == 0 ? slot : -slot), kTouchline + 3};
    return {.kPos = inSpace(seat),
            .kQuternion = turnToFace({0, -1}),
            .kTargetPos = inSpace(seat),
            .iTeam = team,
            .eAiStrategy = eAIStrategy::staythere,
            .playerPoint = Player::kStartingRating};
}

}  // namespace ozm::starvane
