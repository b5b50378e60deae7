/*
 * Takes a set piece from the stoppage to the strike along two deadlines fixed on construction:
 * when the ball is placed and when the run-up starts. The constructor clears what is left of open
 * play, has each player given a place and sends him there. From then on advance is called every
 * tick: it places the ball, chooses the kick and starts the taker's action, and strikes once that
 * action is due. At a corner the ball is down after 0.7 seconds and the run-up starts at 3.5.
 */
#include "starvane/laws/Restart.hpp"

#include "starvane/play/Passing.hpp"
#include "starvane/play/Possession.hpp"
#include "starvane/play/Shooting.hpp"
#include "starvane/play/Striking.hpp"

namespace ozm::starvane {
namespace {

using Kind = SetPiece::Kind;

constexpr float kBallRunsDead = 0.7f;
constexpr float kRunUpTime = 0.6f;
constexpr float kThrowTime = 0.4f;
constexpr float kThrowInRange = 21;
constexpr float kKeepersThrowRange = 30;
constexpr float kDirectRange = 29;

/// The seconds from the placing of the ball to the run-up.
float waitFor(const World& world, const SetPiece& setPiece) {
    switch (setPiece.kind) {
        case Kind::KickOff: return 0.4f;
        case Kind::ThrowIn: return 1.7f;
        case Kind::GoalKick:
        case Kind::KeepersHands: return 2.3f;
        case Kind::Corner:
        case Kind::Penalty: return 2.8f;
        default: return setPiece.isDangerousFreeKick(world) ? 2.8f : 1.8f;
    }
}

bool ballHasLeftPitch(Kind kind) {
    return kind == Kind::ThrowIn || kind == Kind::GoalKick || kind == Kind::Corner;
}

/// A pass back to a midfielder.
Kick kickOff(World& world, Player& taker) {
    // The taker scores minus a whole pitch length, which keeps best from picking him as his own
    // receiver. The others score by how near they are to a random point in their own half.
    constexpr float kSpeed = 14;
    Team& team = world.teamOf(taker);
    const Vec behind = team.view({-kFinalThird, world.dice.between(-kTenYards, kTenYards)});
    Player& mate = team.best([&](const Player& player) {
        return &player == &taker ? -kPitchLength : -distance(player.pos, behind);
    });
    return {KickKind::Pass, mate.pos, kSpeed, 0, &mate};
}

/// A keeper throws as far as his kicking and throwing allow: a good one out to a man in space, a poor one
/// hardly past the nearest.
Kick throwOrPunt(World& world, Player& keeper) {
    constexpr float kThrowersArm = 0.8f;
    const Choice punt = bestPass(world, keeper, Offside::Applies);
    const float range = kKeepersThrowRange * keeper.bySkill(GK_GoalKick, kThrowersArm);
    const Choice thrown = bestLob(world, keeper, range, Offside::Applies);
    // The punt has to be lofted as well as worth more. A best pass along the ground loses to the
    // throw whatever it is worth.
    return punt.kick.lofted() && punt.worth > thrown.worth ? punt.kick : thrown.kick;
}

Kick freeKick(World& world, Player& taker, const SetPiece& setPiece) {
    constexpr float kWidestForAShot = 15;
    if (!setPiece.isDangerousFreeKick(world)) return bestPass(world, taker, Offside::Applies).kick;
    const Vec seen = world.teamOf(taker).view(setPiece.spot);
    // A direct kick 25 from goal and 10 off the centre is a shot. From 30 out, or 20 off the
    // centre, it becomes a cross, and so does an indirect one from anywhere in this range.
    const bool inRange = distance(seen, kTheirGoal) < kDirectRange && std::abs(seen.z) < kWidestForAShot;
    if (inRange && setPiece.kind == Kind::FreeKick) return aimFreeKick(world, taker);
    return bestCross(world, taker, Offside::Applies).kick;
}

}  // namespace

Restart::Restart(World& world, const SetPiece& setPiece)
    : m_setPiece(setPiece),
      m_taker(&chooseTaker(world, setPiece)),
      m_placeAt(world.time + (ballHasLeftPitch(setPiece.kind) ? kBallRunsDead : 0)),
      m_kickAt(m_placeAt + waitFor(world, setPiece)) {
    world.possession = setPiece.team;
    world.provider = world.shooter = nullptr;
    world.windUp.reset();
    world.chasers = {};
    // chooseTaker has run by now, and it finds a keeper with the ball in his hands through
    // world.carrier. He goes on holding it; at any other set piece nobody does.
    if (setPiece.kind != Kind::KeepersHands) world.carrier = nullptr;
    assignPlaces(world, setPiece, *m_taker);
    takePlaces(world);
    // With the ball still on the pitch there is nothing to wait for. This comes after takePlaces
    // because placeBall changes some of the intents set there.
    if (!ballHasLeftPitch(setPiece.kind)) placeBall(world);
}

bool Restart::advance(World& world) {
    // Checked in this order so that the ball is down before the kick is chosen, even if both
    // deadlines fall in one tick. m_placed and m_kick let each step happen once.
    if (!m_placed && world.time >= m_placeAt) placeBall(world);
    if (!m_kick && world.time >= m_kickAt) beginKick(world);
    if (!m_kick || !m_taker->action.due()) return false;
    playBall(world);
    return true;
}

void Restart::takePlaces(World& world) const {
    for (Team& team : world.teams) {
        const bool attacks = team.index == m_setPiece.team;
        const auto strategy = attacks ? eAIStrategy::SetPiece_Att_Roaming : eAIStrategy::SetPiece_Def_Roaming;
        for (Player& player : team.players) {
            // The share of his top speed that brings him there just as the run-up starts, then 40%
            // on top. With 14 to cover in 3.5 seconds and a top speed of 8 that is 0.5, so he is
            // sent at 0.7, kept between walk and sprint.
            const float pace =
                distance(player.pos, player.place) / (m_kickAt - world.time) / player.topSpeed();
            player.intent = {player.place, std::clamp(1.4f * pace, kWalk, kSprint), strategy};
            player.run = {};
            player.offBalanceUntil = 0;
            player.action.unsettled = false;
        }
    }
}

void Restart::placeBall(World& world) {
    m_placed = true;
    // The ball stays in the keeper's hands, so it is not put down anew; he just walks two forward
    // with it.
    if (m_setPiece.kind == Kind::KeepersHands) {
        m_taker->intent = {m_taker->pos + world.teamOf(*m_taker).view({2, 0}), kWalk,
                           eAIStrategy::GK_Clearing, Stance::Square, Vec{}};
        return;
    }
    world.ball = {m_setPiece.spot};
    bringUpLatecomers(world);
    if (m_setPiece.kind == Kind::ThrowIn) {
        const Vec infield{m_setPiece.spot.x, 0};
        m_taker->put(m_taker->place, infield);
        m_taker->intent.watch = infield;
        m_taker->action = {eAnimStateType::THROW, -kThrowTime};
        // beginKick takes a carrier to mean that the ball is held and not lying on the ground.
        world.carrier = m_taker;
        world.grip = Grip::Overhead;
    }
}

/// A match is short, so nobody waits for a player who is needed: he is moved on to where he can make it from.
void Restart::bringUpLatecomers(World& world) const {
    constexpr float kCoveredPerSecond = 4.5f;
    constexpr float kNearTheGoal = 24;
    const Kind kind = m_setPiece.kind;
    const bool crowdsBox =
        kind == Kind::Corner || kind == Kind::Penalty || m_setPiece.isDangerousFreeKick(world);
    const Vec goal = world.team(m_setPiece.team).view(kTheirGoal);
    // How far from his place a player may be and still be left alone. At a corner 2.8 seconds
    // remain, which gives 12.6, and half of that for the taker. At a kick-off it is 0, so
    // everybody lands exactly on his place.
    const float reach = kind == Kind::KickOff ? 0 : kCoveredPerSecond * (m_kickAt - world.time);

    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            const bool needed = &player == m_taker || kind == Kind::KickOff ||
                                (crowdsBox && distance(player.place, goal) < kNearTheGoal);
            const float allowed = &player == m_taker ? reach / 2 : reach;
            if (!needed || distance(player.pos, player.place) <= allowed) continue;
            // He is moved along the line he was coming on, so he still arrives from the same side.
            player.put(player.place + towards(player.place, player.pos) * allowed, m_setPiece.spot);
            player.intent.target = player.place;
            player.intent.pace = kRun;
        }
    }
}

Kick Restart::chooseKick(World& world) const {
    Player& taker = *m_taker;
    // Offside is waived for the same three kinds that ballHasLeftPitch names, for which playBall
    // also clears it. The two have to agree.
    switch (m_setPiece.kind) {
        case Kind::KickOff: return kickOff(world, taker);
        case Kind::ThrowIn:
            return bestLob(world, taker, kThrowInRange * taker.bySkill(Phy_Strength, 0.2f), Offside::Waived)
                .kick;
        case Kind::GoalKick: return bestPass(world, taker, Offside::Waived).kick;
        case Kind::Corner: return bestCross(world, taker, Offside::Waived).kick;
        case Kind::Penalty: return aimShot(world, taker);
        case Kind::KeepersHands: return throwOrPunt(world, taker);
        default: return freeKick(world, taker, m_setPiece);
    }
}

void Restart::beginKick(World& world) {
    Player& taker = *m_taker;
    // Chosen only now, so that the choice rests on where the players have got to. A filled m_kick
    // also tells advance not to choose again.
    const Kick& kick = m_kick.emplace(chooseKick(world));
    taker.intent = {taker.pos, kWalk, taker.intent.strategy, Stance::Square, kick.target};

    if (!world.carrier) {
        // When the run-up ends he should be kKickReach behind the ball, on the line of the kick.
        // The lunge is the velocity that takes him there, up to his top speed: 1.8 to cover in 0.6
        // seconds makes 3.
        const Vec stand = m_setPiece.spot - towards(m_setPiece.spot, kick.target) * kKickReach;
        taker.action = kickAction(taker, kick, Contact::DeadBall, kRunUpTime);
        taker.action.lunge = limited((stand - taker.pos) / kRunUpTime, taker.topSpeed());
        if (m_setPiece.kind == Kind::KickOff) taker.action.param1 = static_cast<float>(eAnimKick::KICKOFF2);
    } else if (m_setPiece.kind == Kind::ThrowIn || kick.kind == KickKind::Pass) {
        // A keeper whose choice is a plain pass also plays it by hand.
        world.grip = Grip::Overhead;
        taker.action = {eAnimStateType::THROW, -kThrowTime, 1};
    } else {
        world.grip = Grip::Feet;  // he drops it for the punt
        world.windUp = kick;
        world.windUpAt = world.time;
        taker.action = kickAction(taker, kick, Contact::Controlled, kThrowTime);
    }
    taker.action.unsettled = true;
    // The receiver goes to meet the ball, except at a through ball, where his own intent is left
    // as it is.
    if (kick.receiver && kick.kind != KickKind::ThroughBall) kick.receiver->intent.target = kick.target;
}

void Restart::playBall(World& world) {
    // Takes back what beginKick set on the taker, so that he is free to move normally after the
    // strike.
    m_taker->action.unsettled = false;
    m_taker->action.lunge.reset();
    strike(world, *m_taker, *m_kick, Contact::DeadBall);
    world.grip = Grip::Feet;
    if (ballHasLeftPitch(m_setPiece.kind)) clearOffside(world);
}

}  // namespace ozm::starvane
