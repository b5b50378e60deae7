/*
 * Turns the options a player has on the ball into kicks and puts a worth on each. The functions
 * that choose build one Weigher per decision, run through the team-mates it says can receive,
 * shape a rolled or lofted Kick for each and let Choice::consider keep the dearest. Nothing here
 * moves the ball: the callers get a Kick or a Choice back. Places are worked out either on the
 * pitch or in the team's own view, where x grows towards the rivals' goal, and team.view turns one
 * into the other both ways.
 */
#include "starvane/play/Passing.hpp"

#include "starvane/play/Judgement.hpp"
#include "starvane/play/Striking.hpp"

namespace ozm::starvane {
namespace {

// Used twice: a team-mate must be further off than this to be passed to, and a ball into space
// must gain at least this much ground.
constexpr float kShortestPass = 5;
constexpr float kLongestGroundPass = 38;
// Shorter than the longest ground pass, so between 22 and 38 metres both kinds are weighed against
// each other.
constexpr float kShortestLongBall = 22;
constexpr float kLongestBall = 55;
constexpr float kFirmArrival = 11;
constexpr float kSoftArrival = 6;
constexpr float kChestHeight = 0.9f;
constexpr float kHeadHeight = 1.85f;

constexpr float kMisjudgement = 0.1f;
constexpr float kSetPieceVariety = 0.3f;      // the same places must not always bring the same ball
constexpr float kOffsideMisjudgement = 0.7f;  // metres
constexpr float kPlaymakerLiking = 1.12f;
constexpr float kTargetManLiking = 1.2f;
constexpr float kReturnPassLiking = 0.85f;
constexpr float kDirectnessWeight = 0.22f;
constexpr float kThroughBallLiking = 1;
constexpr float kLongBallLiking = 0.74f;
constexpr float kCrossLiking = 0.72f;
constexpr float kLongestLowCross = 27;
constexpr float kFootOverHead = 1.6f;  // how much likelier a shot is to score than a header
constexpr float kOtherZoneLiking = 0.6f;

Kick rolled(KickKind kind, Vec from, Vec target, float arrival, Player& receiver) {
    return {kind, target, rollSpeed(distance(from, target), arrival), 0, &receiver};
}

/// A lofted ball hangs for longer the further it goes.
float hangTime(float way) {
    // A ball of 30 metres hangs for 1.55, one of 6 metres for 0.75.
    return 0.55f + way / 30;
}

Kick lofted(KickKind kind, Vec from, Vec target, float height, Player* receiver) {
    // The floor of one metre keeps a ball aimed at the spot it lies on from having no length to
    // work out a speed from.
    const float way = std::max(distance(from, target), 1.0f);
    return {kind, target, loftSpeed(way, hangTime(way)), height, receiver};
}

/// Where a team-mate will be when a ball played now gets to him.
Vec leadFor(const Player& mate, Vec from) {
    // For a mate 20 metres away the lead is worth one second of his running: at 6 metres a second
    // he is met 6 metres further on.
    constexpr float kLeadPerMetre = 0.05f;
    return onPitch(mate.pos + mate.vel * (kLeadPerMetre * distance(from, mate.pos)), 2);
}

/// Weighs one player's passes.
class Weigher {
public:
    // The misread offside line is drawn once, here, so every team-mate is judged against the same
    // line within one decision. The ball's place is copied too, so a Weigher holds good only until
    // the ball moves.
    Weigher(World& world, Player& passer, Offside offside)
        : m_world(world), m_passer(passer), m_team(world.teamOf(passer)), m_from(world.ball.pos) {
        const bool inPlay = world.carrier && world.grip == Grip::Feet;
        // Away from open play at a carrier's feet the whim is wider, but the chance of the pass is
        // read without error.
        m_whim = inPlay ? kMisjudgement * passer.bySkill(Att_Decision, -0.6f) : kSetPieceVariety;
        m_misreading = inPlay ? misreading(passer) : 0;
        const float error = kOffsideMisjudgement * passer.bySkill(Att_Decision, -0.5f);
        // The error is made positive, so the passer may take a man who is just offside for onside,
        // but never the reverse. Waived puts the line a whole pitch length up, beyond everybody.
        m_offsideLine = offside == Offside::Waived
                            ? kPitchLength
                            : world.offsideLine(m_team) + std::abs(world.dice.error(error));
    }

    /// A good passer plays the ball firmer, so that it gets there before anyone can cut it out.
    float firmness() const { return m_passer.bySkill(Tec_Pass, 0.4f); }
    /// A keeper's kicks and throws reach as far as his kicking allows: a good one's over the press to his
    /// forwards, a poor one's hardly past it.
    float longestBall() const {
        constexpr float kKickersReach = 0.7f;
        return kLongestBall * (m_passer.isKeeper ? m_passer.bySkill(GK_GoalKick, kKickersReach) : 1);
    }

    bool canReceive(const Player& mate) const {
        return &mate != &m_passer && m_team.view(mate.pos).x <= m_offsideLine &&
               distance(mate.pos, m_from) > kShortestPass;
    }

    // Prices the pass by what it is worth to have the ball at its target; crosses bring their own
    // worth instead.
    Choice weigh(const Kick& pass, float liking) const {
        return weigh(pass, liking, worthOfReaching(m_world, m_passer, pass.target));
    }

    // The whim scales the liking, while the misreading shifts the chance itself and can push it
    // below 0 or above 1, hence the clamp before the keeper's own factor is applied.
    Choice weigh(const Kick& pass, float liking, float worth) const {
        const float whim = 1 + m_world.dice.error(m_whim);
        const float seen = passChance(m_world, m_from, pass) + m_world.dice.error(m_misreading);
        const float chance = std::clamp(seen, 0.0f, 1.0f) * keepersLanding(pass);
        return {pass,
                gamble(m_world, m_passer, pass.target, chance, worth * liking * likingFor(pass) * whim)};
    }

private:
    /// A keeper knows his own kicking: how near to where he means it a ball through the air will come down.
    float keepersLanding(const Kick& pass) const {
        constexpr float kWithinReach = 4;  // metres astray that a team-mate still makes up
        if (!m_passer.isKeeper || !pass.lofted()) return 1;
        // A kick expected to come down 4 metres astray keeps half its chance, one 8 metres astray
        // a fifth.
        const float astray = keepersError(m_passer) * distance(m_from, pass.target);
        return 1 / (1 + square(astray / kWithinReach));
    }

    // Reads the receiver without a check, so a kick that goes to nobody, such as a clearance, must
    // be priced without weigh.
    float likingFor(const Kick& pass) const {
        const int licence = pass.receiver->card.licence;
        // Runs from -1 at 8 metres through 0 at 22 to 1 at 36. With a directness of 1 a long ball
        // is thus liked at 1.22 and a short one at 0.78; a negative directness turns that round.
        const float longness = 2 * ramp(distance(m_from, pass.target), 8, 36) - 1;
        float liking = 1 + kDirectnessWeight * m_passer.orders.directness * longness;
        // A licence of 0 is ruled out first, or it would match a role that holds 0 as well.
        if (licence != 0 && licence == m_team.roles.iPlayMaker) liking *= kPlaymakerLiking;
        if (licence != 0 && licence == m_team.roles.iTargeter && pass.kind != KickKind::Pass) {
            liking *= kTargetManLiking;
        }
        // Only the plain pass straight back is marked down; a return ball into space keeps its
        // full liking.
        if (pass.receiver == m_world.provider && pass.kind == KickKind::Pass) liking *= kReturnPassLiking;
        return liking;
    }

    World& m_world;
    const Player& m_passer;
    const Team& m_team;
    Vec m_from;
    float m_whim = 0;
    float m_misreading = 0;
    float m_offsideLine = 0;
};

// Weighs the ground pass and the long ball to where the mate will be. If neither is in range, the
// empty choice comes back with its worth of -1 and consider passes over it.
Choice bestToFeet(const Weigher& weigher, Vec from, Player& mate) {
    const Vec target = leadFor(mate, from);
    const float way = distance(from, target);
    Choice best;
    if (way < kLongestGroundPass) {
        // Short passes arrive softly and firm up with distance, reaching full firmness at about
        // 14.7 metres.
        const float arrival = mix(kSoftArrival, kFirmArrival, ramp(way, 0, kShortestLongBall / 1.5f));
        best.consider(
            weigher.weigh(rolled(KickKind::Pass, from, target, arrival * weigher.firmness(), mate), 1));
    }
    if (way > kShortestLongBall && way < weigher.longestBall() && !mate.isKeeper) {
        const Kick longBall = lofted(KickKind::LongBall, from, target, kChestHeight, &mate);
        best.consider(weigher.weigh(longBall, kLongBallLiking));
    }
    return best;
}

Choice bestIntoSpace(const Weigher& weigher, const Team& team, const Player& passer, Vec from, Player& mate) {
    constexpr float kStandingLead = 5;
    constexpr float kLeadPerSpeed = 1.1f;
    constexpr float kKeepersGround = 7;
    // The run is guessed from three pulls: upfield, which weighs most at 2, half the mate's
    // present speed, and the way to the goal.
    const Vec ahead = unit(team.view({2, 0}) + mate.vel * 0.5f + towards(mate.pos, team.view(kTheirGoal)));
    // A mate running at 6 metres a second along that line is led by 11.6 metres; one running the
    // other way still gets the standing 5.
    const float lead = kStandingLead + kLeadPerSpeed * std::max(0.0f, dot(mate.vel, ahead));
    Vec target = onPitch(mate.pos + ahead * lead, 4);
    target.x = std::clamp(target.x, kKeepersGround - kGoalLine, kGoalLine - kKeepersGround);

    Choice best;
    const float way = distance(from, target);
    // Only balls that land in the rivals' half and gain ground count as balls into space.
    if (team.view(target).x < 0 || team.view(target - from).x < kShortestPass) return best;
    const float liking = kThroughBallLiking * passer.orders.throughBallLiking;
    if (way < kLongestGroundPass) {
        const Kick throughBall =
            rolled(KickKind::ThroughBall, from, target, kSoftArrival * weigher.firmness(), mate);
        best.consider(weigher.weigh(throughBall, liking));
    }
    if (way > kShortestLongBall && way < weigher.longestBall()) {
        const Kick overTheTop = lofted(KickKind::ThroughBall, from, target, kChestHeight, &mate);
        best.consider(weigher.weigh(overTheTop, liking * kLongBallLiking));
    }
    return best;
}

float likingForOrigin(CrossFrom wanted, Vec seen) {
    // Goes from 0 to 1 over the twelve metres around the edge of the box.
    const float nearByline = ramp(seen.x, kBoxLine - 6, kBoxLine + 6);
    switch (wanted) {
        case CrossFrom::Byline: return mix(0.6f, 1.3f, nearByline);
        case CrossFrom::Deep: return mix(1.4f, 0.9f, nearByline);
        default: return 1;
    }
}

float likingForZone(CrossTo wanted, Vec seenFrom, Vec seenTarget) {
    constexpr float kCentreHalfWidth = 2.5f;
    // Positive on the crosser's own side of the middle: from z -20, a target at z -4 gives 4,
    // which is the near post.
    const float nearSide = seenTarget.z * sign(seenFrom.z);
    const CrossTo zone = nearSide > kCentreHalfWidth    ? CrossTo::NearPost
                         : nearSide < -kCentreHalfWidth ? CrossTo::FarPost
                                                        : CrossTo::Centre;
    if (wanted == CrossTo::BestPlaced) return 1;
    return zone == wanted ? 1.1f : kOtherZoneLiking;
}

}  // namespace

Choice bestPass(World& world, Player& passer, Offside offside) {
    constexpr float kClearanceRange = 45;
    constexpr float kClearanceKept = 0.25f;
    Team& team = world.teamOf(passer);
    const Vec from = world.ball.pos;
    const Weigher weigher(world, passer, offside);

    Choice best;
    for (Player& mate : team.players) {
        if (!weigher.canReceive(mate)) continue;
        best.consider(bestToFeet(weigher, from, mate));
        if (!mate.isKeeper) best.consider(bestIntoSpace(weigher, team, passer, from, mate));
    }
    // Deep in his own third a player weighs the clearance even when he has a pass, so the kick
    // returned may have no receiver. It goes to gamble directly, with a fixed chance of keeping
    // the ball.
    if (team.view(from).x < -kFinalThird || !best.kick.receiver) {
        const float range = kClearanceRange * (passer.isKeeper ? passer.bySkill(GK_GoalKick, 0.35f) : 1);
        const Kick away = clearance(world, passer, range);
        best.consider(
            {away, gamble(world, passer, away.target, kClearanceKept, threat(team.view(away.target)))});
    }
    return best;
}

Choice bestCross(World& world, Player& crosser, Offside offside) {
    constexpr float kRunOntoIt = 3.5f;
    constexpr float kWidestTarget = 8;
    Team& team = world.teamOf(crosser);
    const Vec from = world.ball.pos;
    const Weigher weigher(world, crosser, offside);
    const Orders& orders = crosser.orders;
    // A good crosser crosses as often as anyone: his crosses find a man more often, and that is his gain.
    const float liking =
        kCrossLiking * orders.crossLiking * likingForOrigin(orders.crossFrom, team.view(from));

    Choice best;
    for (Player& mate : team.players) {
        const Vec seen = team.view(mate.pos);
        // Mates up to 7 metres short of the box still count, as they can run on to the cross.
        if (!weigher.canReceive(mate) || seen.x < kBoxLine - 2 * kRunOntoIt) continue;
        // Worked out in the team's view: a mate 10 metres wide is aimed at about 8 metres from the
        // middle, give or take the dice.
        const Vec aim{std::clamp(seen.x + kRunOntoIt, kPenaltySpot.x - 1, kSixYardLine - 1),
                      std::clamp(seen.z * 0.8f + world.dice.error(1.2f), -kWidestTarget, kWidestTarget)};
        const Kick high = lofted(KickKind::Cross, from, team.view(aim), kHeadHeight, &mate);
        const Kick low =
            rolled(KickKind::Cross, from, team.view(aim), kFirmArrival * weigher.firmness(), mate);
        const float zoneLiking = likingForZone(orders.crossTo, team.view(from), aim);
        // A cross is worth the shot it leads to; the low one counts for more because it is met
        // with the foot.
        best.consider(weigher.weigh(high, liking * zoneLiking, shotChance(aim)));
        if (distance(from, low.target) < kLongestLowCross)
            best.consider(weigher.weigh(low, liking * zoneLiking, kFootOverHead * shotChance(aim)));
    }
    // Only the kick is filled in. The worth stays at -1, so this cross loses to whatever else has
    // been weighed.
    if (!best.kick.receiver)
        best.kick = lofted(KickKind::Cross, from, team.view(kPenaltySpot), kHeadHeight, nullptr);
    return best;
}

Choice bestLob(World& world, Player& player, float range, Offside offside) {
    constexpr float kKneeHeight = 0.4f;
    const Vec from = world.ball.pos;
    const Weigher weigher(world, player, offside);

    Choice best;
    for (Player& mate : world.teamOf(player).players) {
        const Vec target = leadFor(mate, from);
        if (!weigher.canReceive(mate) || mate.isKeeper || distance(from, target) > range) continue;
        // Sent as a plain Pass, so the target man's liking does not apply and the one against
        // return passes does.
        best.consider(weigher.weigh(lofted(KickKind::Pass, from, target, kKneeHeight, &mate), 1));
    }
    if (!best.kick.receiver) best.kick = clearance(world, player, range);
    return best;
}

Kick clearance(World& world, const Player& player, float range) {
    constexpr float kHeightOfAHoof = 3;
    const Team& team = world.teamOf(player);
    const Vec from = world.ball.pos;
    // Always forwards and towards the side the ball is on, away from the middle. With a range of
    // 45 the widest angle gives about 35 metres forward and 28 across, before onPitch pulls the
    // target in.
    const Vec away = unit({1, sign(team.view(from).z) * world.dice.between(0.1f, 0.8f)});
    const Vec target = onPitch(from + team.view(away) * range, 3);
    return lofted(KickKind::Clearance, from, target, kHeightOfAHoof, nullptr);
}

bool canCross(const World& world, const Player& player) {
    constexpr float kEarliest = 22;
    constexpr float kNarrowest = 13;
    const Vec seen = world.seenPos(player);
    return seen.x > kEarliest && std::abs(seen.z) > kNarrowest;
}

}  // namespace ozm::starvane
