#include "starvane/play/Judgement.hpp"

namespace ozm::starvane {
namespace {

constexpr float kPointBlankChance = 0.7f;
constexpr float kHalfChanceRange = 12.5f;
constexpr float kThreatAtOwnGoal = 0.03f;
constexpr float kThreatOfGround = 0.1f;
constexpr float kThreatOfShot = 0.6f;
constexpr float kThreatOfCross = 0.05f;
constexpr float kWorthOfBreakaway = 0.3f;
constexpr float kWorthWhenMarked = 0.72f;
constexpr float kFearOfLoss = 0.4f;
// A side this far above the match on the ball weighs a ball kept as it would a goal. The worth grows with the
// cube of the skill, so that a side only a little better than the match hardly changes its game.
constexpr float kAtHomeOnTheBall = 0.126f;

constexpr float kReaction = 0.34f;
constexpr float kLapseWhenSpent = 0.8f;  // seconds more to react for a player who has run himself out
constexpr float kSafeLead = 0.3f;        // seconds by which a ball beats an opponent for certain
constexpr float kHopelessLead = -0.3f;
constexpr float kElbowTime = 0.15f;  // a rival who arrives this late still gets a foot in
constexpr float kEvenDuel = 0.42f;
constexpr float kMishitPerMetre = 0.003f;
constexpr float kLoftedMishit = 0.1f;

float chanceOfLead(float seconds) {
    return ramp(seconds, kHopelessLead, kSafeLead);
}

/// As the passer sees it: how quickly an opponent reads the pass is his own secret.
float arrivalOf(const Player& rival, Vec point) {
    return kReaction + rival.orders.lateness + rival.timeToReach(point, kReach);
}

/// The chance that a ball gets past one opponent on its way. A lofted one is out of reach in the middle.
float chanceToPass(const Player& rival, Vec from, const Kick& pass) {
    constexpr float kOutOfTheQuestion = 9;
    constexpr float kLeg = 0.4f;
    constexpr float kWindUp = 0.25f;
    constexpr float kLowEnd = 5;
    const Vec soon = rival.pos + rival.vel * kWindUp;
    const Vec point = nearestOnSegment(from, pass.target, soon);
    const float aside = distance(point, soon);
    const float way = distance(from, point);
    if (aside > kOutOfTheQuestion || way < kLeg) return 1;
    if (pass.lofted() && way > kLowEnd) {
        const bool underIt = pass.kind != KickKind::Cross && distance(point, pass.target) < kLowEnd;
        return underIt ? mix(kEvenDuel, 1, ramp(aside, 0, kLowEnd)) : 1;
    }
    const float past = chanceOfLead(arrivalOf(rival, point) - rollTime(way, pass.speed));
    return past * ramp(aside, kLeg / 2, kReach + 2 * kLeg);
}

/// The worth of being at a point for the open grass beyond it, with every defender left behind.
float breakaway(const World& world, const Player& player, Vec point) {
    const Team& team = world.teamOf(player);
    const Vec seen = team.view(point);
    float lastMan = 0;
    for (const Player& rival : world.rivalsOf(player).players) {
        if (!rival.isKeeper) lastMan = greater(lastMan, team.view(rival.pos).x);
    }
    const float clear = ramp(seen.x - lastMan, -2, 8) * ramp(lastMan, kBoxLine, kFinalThird);
    return clear * kWorthOfBreakaway * mix(0.7f, 1, ramp(distance(seen, kTheirGoal), kGoalLine, kFinalThird));
}

}  // namespace

float shotChance(Vec seen) {
    constexpr float kFromTheByline = 0.12f;
    const float range = greater(distance(seen, kTheirGoal), 1.0f);
    const float squareOn = greater(0.0f, kGoalLine - seen.x) / range;
    const float relative = range / kHalfChanceRange;
    return kPointBlankChance / (1 + relative * relative * relative) * mix(kFromTheByline, 1, squareOn);
}

float threat(Vec seen) {
    const float ground = ramp(seen.x, -kGoalLine, kSixYardLine);
    const float wide = std::abs(seen.z);
    const float byTheFlag = ramp(seen.x, kBoxLine, kGoalLine) * ramp(wide, kBoxSide - 4, kTouchline);
    const float outWide =
        ramp(wide, kPost, kBoxSide) * ramp(seen.x, -kFinalThird, kPenaltySpot.x) * (1 - byTheFlag);
    return kThreatAtOwnGoal + kThreatOfGround * ground * ground + kThreatOfShot * shotChance(seen) +
           kThreatOfCross * outWide;
}

float worthOfReaching(const World& world, const Player& player, Vec point) {
    constexpr float kMarked = 1;
    constexpr float kUnmarked = 8;
    constexpr float kCentreEnds = 8;
    constexpr float kWingBegins = 20;
    const Vec seen = world.teamOf(player).view(point);
    const Orders& orders = player.orders;
    const float room = ramp(world.rivalsOf(player).gapAt(point), kMarked, kUnmarked);
    const float wingLiking = seen.z > 0 ? orders.leftLiking : orders.rightLiking;
    const float liking =
        mix(orders.centreLiking, wingLiking, ramp(std::abs(seen.z), kCentreEnds, kWingBegins));
    return greater(threat(seen), breakaway(world, player, point)) * mix(kWorthWhenMarked, 1, room) *
           (inTheirBox(seen) ? 1 : liking);
}

float worthOfTheBall(const World& world, const Player& player) {
    const float keeping =
        (player.skill(Att_Decision) + player.skill(Tec_Pass) + player.skill(Tec_Technique)) / 3;
    // Near their box a chance is what counts, and he takes it when it comes.
    const float buildingUp = ramp(world.seenPos(player).x, kBoxLine, 0);
    const float ease = std::max(0.0f, keeping) / kAtHomeOnTheBall;
    return ease * ease * ease * buildingUp;
}

float gamble(const World& world, const Player& player, Vec point, float chance, float worth) {
    const float rivalsChance = kFearOfLoss * threat(world.teamOf(player).view(point) * -1);
    return chance * worth - (1 - chance) * (rivalsChance + worthOfTheBall(world, player));
}

float reactionTime(const Player& player) {
    const float lapse = kLapseWhenSpent * (1 - player.energy) * player.bySkill(Def_Concentration, -0.9f);
    return kReaction * player.bySkill(Def_Preceding, -0.45f) + lapse + player.orders.lateness;
}

float setsOffAt(const World& world, const Player& runner) {
    constexpr float kSlowOffTheMark = 0.25f;  // seconds, for each step of a poor mover's failing
    constexpr float kRunnersFailing = 2;
    const KickKind kind = world.windUp ? world.windUp->kind : world.flight.kick.kind;
    const bool intoSpace = kind == KickKind::ThroughBall || kind == KickKind::Cross;
    const float lateness = kSlowOffTheMark * (runner.failings(Att_Offtheball, kRunnersFailing) - 1);
    return world.windUpAt + (intoSpace ? lateness : 0);
}

float misreading(const Player& player) {
    constexpr float kMisreading = 0.1f;  // of the chance that a move comes off, for an ordinary player
    // A poor reader of the game keeps seeing balls that are not on; a good one is still fooled now and then.
    constexpr float kReading = 1.6f;
    constexpr float kBestReading = 0.9f;
    constexpr float kWorstReading = 1.9f;
    return kMisreading * std::clamp(player.mistakes(Att_Decision, kReading), kBestReading, kWorstReading);
}

float passChance(const World& world, Vec from, const Kick& pass) {
    const Player& receiver = *pass.receiver;
    const float way = distance(from, pass.target);
    const float ballTime = pass.lofted() ? loftTime(way, pass.speed) : rollTime(way, pass.speed);
    const float receiverTime = receiver.timeToReach(pass.target, kReach);
    const float meeting = greater(ballTime, receiverTime);

    float chance = (1 - kMishitPerMetre * way) * chanceOfLead(ballTime - receiverTime + kSafeLead);
    if (pass.lofted()) chance *= 1 - kLoftedMishit;
    float firstRival = meeting + kSafeLead + kElbowTime;
    for (const Player& rival : world.rivalsOf(receiver).players) {
        chance *= chanceToPass(rival, from, pass);
        // Most of them are too far off to be first there, as a cheaper bound on their time shows.
        if (kReaction + rival.orders.lateness + rival.leastTimeToReach(pass.target, kReach) >= firstRival)
            continue;
        firstRival = lesser(firstRival, arrivalOf(rival, pass.target));
    }
    // A receiver who is there first still has to hold off an opponent who arrives before the ball.
    const float duel = kEvenDuel * chanceOfLead(firstRival - receiverTime);
    return chance * mix(duel, 1, chanceOfLead(firstRival - meeting - kElbowTime));
}

}  // namespace ozm::starvane
