#include "starvane/play/Striking.hpp"

#include "starvane/play/Possession.hpp"

namespace ozm::starvane {
namespace {

// Errors of direction, in radians.
constexpr float kPassError = 0.032f;
constexpr float kLongBallError = 0.042f;
constexpr float kCrossError = 0.06f;
constexpr float kShotError = 0.071f;
constexpr float kClearanceError = 0.22f;
constexpr float kWildestKeepersKick = 0.8f;
constexpr float kTruestPass = 0.25f;  // of an ordinary player's error

constexpr float kErrorByConditions = 0.2f;
constexpr float kPressureError = 0.5f;
constexpr float kFatigueError = 0.4f;
constexpr float kWeightError = 0.9f;  // of the ball's speed, for each radian
constexpr float kShotLiftError = 0.7f;
constexpr float kHardestKick = 36;

/// From close in the finisher's eye counts, from further out the shooter's technique, and a foot that is far
/// below the match at it misses by ever more. A header goes where his heading sends it, which its contact
/// already tells.
float shotAccuracy(const World& world, const Player& player, Contact contact) {
    if (contact == Contact::Head) return 1;
    if (inTheirBox(world.seenPos(player)))
        return player.bySkill(Att_Finish, -0.2f) * player.failings(Att_Finish, 0.45f);
    return player.bySkill(Att_Shoot, -0.3f) * player.failings(Att_Shoot, 0.5f);
}

float errorOfKind(const World& world, const Player& player, const Kick& kick, Contact contact) {
    if (player.isKeeper && kick.isPass()) return keepersError(player);
    switch (kick.kind) {
        case KickKind::Shot:
            return kShotError * (1 - kErrorByConditions * world.conditions) *
                   shotAccuracy(world, player, contact);
        // A poor crosser's ball goes astray by metres, to a defender or the keeper.
        case KickKind::Cross:
            return kCrossError * player.bySkill(Tec_Cross, -0.85f) * player.failings(Tec_Cross, 2.4f);
        case KickKind::Clearance: return kClearanceError;
        default:
            return (kick.lofted() ? kLongBallError * player.orders.longBallError : kPassError) *
                   std::max(kTruestPass, player.bySkill(Tec_Pass, -1.3f)) * player.failings(Tec_Pass, 0.45f);
    }
}

float errorOfContact(const Player& player, Contact contact) {
    switch (contact) {
        case Contact::FirstTime: return 1.25f * player.bySkill(Tec_Technique, -0.3f);
        case Contact::Head: return 1.75f * player.bySkill(Tec_Heading, -0.65f);
        case Contact::DeadBall: return 0.7f * player.bySkill(Tec_Technique, -0.2f);
        default: return 1;
    }
}

/// Pressure and tired legs spoil a kick; his craft and his balance steady him, and a player far below the
/// match in will lets his kicks go a little as he tires.
float errorOfNerves(const World& world, const Player& player, const Kick& kick) {
    const float craft = player.bySkill(kick.isPass() ? Tec_Pass : Tec_Technique, -0.4f);
    const float pressure = kPressureError * craft * world.challengeOn(player);
    const float fatigue = kFatigueError * (1 - player.energy) * player.failings(Att_Determination, 1);
    return 1 + pressure + fatigue;
}

eAnimKick techniqueFor(const Player& player, const Kick& kick, Contact contact) {
    using enum eAnimKick;
    constexpr float kDriven = 25;
    constexpr float kPokeRange = 6;
    const bool firstTime = contact == Contact::FirstTime;
    const float outwards = player.bearing(kick.target) * (player.card.leftFooted ? -1.0f : 1.0f);
    const bool flicked = outwards > 25 && outwards < 60;

    if (contact == Contact::DeadBall) {
        if (kick.kind == KickKind::Shot) return SETPIECEKICK_FAST;
        return kick.lofted() ? SETPIECEKICK_NORMAL : SETPIECEKICK_SLOW;
    }
    if (kick.kind == KickKind::Clearance) return INSTEPKICK01;
    if (kick.kind == KickKind::Shot) {
        if (kick.speed > kDriven) return INSTEPKICK01;
        if (distance(player.pos, kick.target) < kPokeRange) return TOEKICK01;
        if (flicked) return firstTime ? OUTSIDEKICK02 : OUTSIDEKICK01;
        return firstTime ? INSIDEKICK02 : INSIDEKICK01;
    }
    if (kick.lofted()) return firstTime ? INFRONTKICK02 : INFRONTKICK01;
    if (kick.speed > kDriven) return INSTEPPASS01;
    if (flicked) return firstTime ? OUTSIDEPASS02 : OUTSIDEPASS01;
    return firstTime ? INSIDEPASS02 : INSIDEPASS01;
}

}  // namespace

float keepersError(const Player& keeper) {
    // A good kicker drops the ball onto a team-mate, however far away.
    constexpr float kKickersEye = 2.5f;
    constexpr float kTruestKick = 0.25f;  // of an ordinary keeper's error
    return std::min(kWildestKeepersKick,
                    kLongBallError * std::max(kTruestKick, keeper.bySkill(GK_GoalKick, -kKickersEye)) *
                        keeper.failings(GK_GoalKick, 4));
}

void strike(World& world, Player& player, const Kick& kick, Contact contact) {
    Ball& ball = world.ball;
    const float error = errorOfKind(world, player, kick, contact) * errorOfContact(player, contact) *
                        errorOfNerves(world, player, kick);
    const Vec way = turned(kick.target - ball.pos, world.dice.error(error));
    const float weight = 1 + std::clamp(world.dice.error(error * kWeightError), -0.3f, 0.3f);
    const float speed = std::clamp(kick.speed * weight, 1.0f, kHardestKick);

    if (kick.kind == KickKind::Shot) {
        const float height = kick.height + world.dice.error(error * kShotLiftError) * length(way);
        ball.loft(ball.pos + way, std::max(height, kBallRadius), speed);
    } else if (kick.lofted()) {
        ball.loft(ball.pos + way * weight, kick.height, speed);
    } else {
        ball.roll(ball.pos + way, speed);
    }
    beginFlight(world, player, kick);
}

Action kickAction(const Player& player, const Kick& kick, Contact contact, float seconds) {
    return {.type = eAnimStateType::KICK,
            .clock = -seconds,
            .param1 = static_cast<float>(techniqueFor(player, kick, contact)),
            .param2 = player.card.leftFooted ? 1.0f : 0.0f};
}

float footFor(const Player& player, Vec point) {
    constexpr float kBetweenTheFeet = 0.15f;
    const float toRight = dot(rightOf(player.facing), point - player.pos);
    const bool left = std::abs(toRight) < kBetweenTheFeet ? player.card.leftFooted : toRight < 0;
    return left ? 1 : 0;
}

}  // namespace ozm::starvane
