#include "starvane/world/Player.hpp"

namespace ozm::starvane {
namespace {

constexpr float kTopSpeed = 8.4f;
constexpr float kAcceleration = 7.5f;
constexpr float kBraking = 6;
constexpr float kSwerveCost = 0.35f;
constexpr float kTurnRate = 9;  // radians a second
// How much more of a change of direction at speed an agile player manages, for each point of skill: a
// clumsy one carries on the wrong way, and is beaten by a man who turns away from him.
constexpr float kTurningGrip = 0.15f;
constexpr float kJogPace = kJog * kTopSpeed;
constexpr float kGripMargin = 1e-3f;  // beyond any rounding of a grip
constexpr float kSpeedWhenSpent = 0.86f;
constexpr float kSprintCost = 0.0042f;  // energy a second
constexpr float kOffBalancePace = 0.3f;
constexpr float kSlideDrag = 5;
constexpr float kCloseEnough = 0.15f;
constexpr float kJump = 0.6f;
constexpr float kRaisedArms = 0.4f;

float recoveryOf(const Action& action) {
    using enum eAnimStateType;
    switch (action.type) {
        case TRAPPING: return 0.25f;
        case KICK: return 0.35f;
        case THROW:
        case HEADING: return 0.4f;
        case TACKLE: return action.param2 > 0 ? 0.9f : 0.35f;
        case GK_CATCH: return 0.5f;
        case GK_GOAL: return 3;
        default: return 0.9f;
    }
}

void advance(Action& action) {
    const bool holdingThrow = action.type == eAnimStateType::THROW && action.param1 == 0;
    if (action.idle() || holdingThrow) return;
    action.clock += kTick;
    if (action.clock > recoveryOf(action)) action = {};
}

bool facesWhatHeWatches(const Player& player) {
    constexpr float kEasySpeed = 1.4f;
    constexpr float kBackpedalSpeed = 3.4f;
    constexpr float kGive = 1.25f;
    if (player.intent.stance == Stance::Square) return true;
    const float limit = player.intent.stance == Stance::Watchful ? kBackpedalSpeed : kEasySpeed;
    // Without some give he would twitch to and fro at the limit.
    return dot(player.vel, player.vel) < square(player.watching ? limit * kGive : limit / kGive);
}

void turn(Player& player, Vec ball) {
    const Vec watched = player.intent.watch.value_or(ball);
    player.watching = facesWhatHeWatches(player);
    const Vec wanted = unit(player.watching ? watched - player.pos : player.vel);
    const float most = kTurnRate * player.bySkill(Phy_Agility, 0.4f) * kTick;
    if (squaredDistance(wanted, player.facing) < square(most)) {
        player.facing = wanted;
    } else {
        const Vec right = rightOf(player.facing);
        player.facing = unit(player.facing + right * (most * sign(dot(right, wanted))));
    }
}

/// The share of his acceleration that a player can put into `change`: all of it straight on, and `turnGrip`
/// in a full turn at speed, for turning at speed is where agility shows.
float gripFor(const Player& player, Vec change, float turnGrip) {
    const float atSpeed = ramp(length(player.vel), kJogPace / 2, kJogPace);
    if (atSpeed == 0) return 1;
    const float turning = (1 - greater(dot(unit(player.vel), unit(change)), 0.0f)) * atSpeed;
    return mix(1, turnGrip, turning);
}

void steer(Player& player, float pace) {
    const Vec way = player.intent.target - player.pos;
    const float far = length(way);
    Vec wanted;
    if (far > kCloseEnough) {
        const float speed = lesser(pace * player.topSpeed(), std::sqrt(2 * kBraking * (far - kCloseEnough)));
        wanted = way * (speed / far);
    }
    const Vec change = wanted - player.vel;
    const float gain = player.acceleration();
    // Every grip lies between all of it and his grip in a full turn, so a change within the least of them is
    // made whole, and only a larger one, about half of them, needs the grip worked out. The margin keeps that
    // true to the last bit.
    const float turnGrip = player.bySkill(Phy_Agility, kTurningGrip);
    const float leastGrip = lesser(1.0f, turnGrip) * (1 - kGripMargin);
    if (dot(change, change) <= square(gain * leastGrip * kTick)) {
        player.vel += change;
        return;
    }
    player.vel += limited(change, gain * gripFor(player, change, turnGrip) * kTick);
}

}  // namespace

float Player::topSpeed() const {
    // A determined player gives more of what he has left.
    const float spent = lesser(kSpeedWhenSpent * bySkill(Att_Determination, 0.15f), 1.0f);
    return kTopSpeed * bySkill(Phy_Velocity, 0.18f) * mix(spent, 1, energy);
}

float Player::acceleration() const {
    return kAcceleration * bySkill(Phy_Accelation, 0.07f);
}

float Player::highestReach() const {
    return card.height + kJump + (isKeeper ? kRaisedArms * bySkill(GK_AerialAbility, 0.5f) : 0);
}

float Player::timeToReach(Vec point, float reach) const {
    const float far = distance(pos, point);
    if (far <= reach) return 0;
    const float way = far - reach;
    const float top = topSpeed();
    const float gain = acceleration();
    const float start = lesser(dot(vel, point - pos) / far, top);
    const float endSquared = square(start) + 2 * gain * way;
    const float straight = endSquared < square(top) ? (std::sqrt(endSquared) - start) / gain
                                                    : way / top + square(top - start) / (2 * gain * top);
    const float swerve = std::abs(dot(rightOf(vel), point - pos)) / far / gain;
    return straight + kSwerveCost * bySkill(Phy_Agility, -0.9f) * swerve;
}

float Player::leastTimeToReach(Vec point, float reach) const {
    // Nobody covers the way faster than at his top speed all along it. The margins lie beyond any rounding in
    // the full reckoning, where a short way after a fast start loses most of its digits.
    constexpr float kShare = 0.999f;
    constexpr float kSeconds = 1e-4f;
    return (distance(pos, point) - reach) / topSpeed() * kShare - kSeconds;
}

float Player::bearing(Vec point) const {
    return turnBetween(facing, point - pos) * kDegreesPerRadian;
}

void Player::move(Vec ball, float now) {
    if (action.lunge) {
        vel = action.clock < 0 ? *action.lunge : vel * (1 - kSlideDrag * kTick);
    } else {
        steer(*this, now < offBalanceUntil ? lesser(intent.pace, kOffBalancePace) : intent.pace);
    }
    // A dive or slide is aimed from where he faced when it began.
    if (!action.lunge || action.type == eAnimStateType::KICK) turn(*this, ball);
    pos += vel * kTick;

    const float effort = orders.workRate * dot(vel, vel) / square(kTopSpeed);
    energy = greater(0.0f, energy - kSprintCost * bySkill(Phy_Stamina, -0.65f) * effort * kTick);
    advance(action);
}

void Player::put(Vec point, Vec watched) {
    pos = intent.target = point;
    vel = {};
    facing = towards(point, watched);
    action = {};
}

}  // namespace ozm::starvane
