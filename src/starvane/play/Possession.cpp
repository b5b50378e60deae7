/*
 * Keeps the record of who has the ball, who sent it and what that does to tallies and ratings. The
 * ball is either carried, from takeControl on, or in flight, from beginFlight on. bookTouch has to
 * come before either for a new touch, because it judges the touch by the offside flags and the
 * flight that they wipe or replace.
 */
#include "starvane/play/Possession.hpp"

#include "starvane/world/Ratings.hpp"

namespace ozm::starvane {
namespace {

constexpr float kFirstTouchTime = 0.3f;
constexpr float kSecondTouchDelay = 0.45f;
constexpr float kKeeperReaction = 0.262f;
constexpr float kReactionByConditions = 0.05f;

void noteToucher(World& world, Player& player) {
    world.lastToTouch = world.teamOf(player).lastToTouch = &player;
    // Makes a new plan due at once instead of at the end of the interval.
    world.nextPlan = world.time;
}

// The flags freeze the places at the moment of the kick, so a mate who runs beyond the line
// afterwards stays onside.
void flagOffside(World& world, const Player& sender) {
    clearOffside(world);
    Team& team = world.teamOf(sender);
    const float line = world.offsideLine(team);
    for (Player& mate : team.players) mate.offside = &mate != &sender && team.view(mate.pos).x > line;
}

// A sender who gets his own pass back is booked nothing.
void bookPass(World& world, Player& passer, Player& taker) {
    if (taker.team != passer.team) {
        ++world.teamOf(taker).tally.interceptions;
        taker.rating += rating::kInterception;
        passer.rating += rating::kPassLost;
    } else if (&taker != &passer) {
        ++world.teamOf(passer).tally.passesCompleted;
        passer.rating += rating::kPassCompleted;
        world.provider = &passer;
    }
}

}  // namespace

bool bookTouch(World& world, Player& player) {
    if (player.offside) {
        player.rating += rating::kOffside;
        world.lastFoul = eNotiFoulKind::OFFSIDE;
        world.call = Call{ePlayState::Offside, 1 - player.team, player.pos};
        return false;
    }
    // Must come before bookPass, which may name a new provider.
    if (world.lastToTouch != &player) world.provider = nullptr;
    if (world.flight.kick.isPass()) bookPass(world, *world.flight.sender, player);
    // The pass is now spent and cannot be booked again by the next touch. A shot still to count as
    // on target must be booked before this point.
    world.flight.kick.kind = KickKind::Deflection;
    world.shooter = nullptr;
    return true;
}

void takeControl(World& world, Player& player, Grip grip) {
    // wonAt moves only when the ball changes sides, not with each pass within a team.
    if (world.possession != player.team) {
        world.possession = player.team;
        world.wonAt = world.time;
        world.provider = nullptr;
    }
    noteToucher(world, player);
    clearOffside(world);
    world.carrier = &player;
    world.grip = grip;
    world.carriedSince = world.time;
    world.nextDecision = world.time + kFirstTouchTime * player.bySkill(Tec_Trapping, -0.5f);
    world.stride = 0;
    world.windUp.reset();
    world.chasers = {};
    world.ball.rise = 0;
    player.run = {};
}

void beginFlight(World& world, Player& sender, const Kick& kick) {
    const Player& keeper = world.rivalsOf(sender).keeper();
    // With conditions at 0 and a skill factor of 1, luck spreads this from about 0.18 to 0.34.
    const float reaction = (kKeeperReaction + kReactionByConditions * world.conditions) *
                           keeper.bySkill(GK_Reflex, -0.2f) * world.dice.between(0.7f, 1.3f);
    world.flight = {kick, &sender, world.ball.pos, world.time, world.time + reaction};
    world.carrier = nullptr;
    world.windUp.reset();
    sender.nextTouch = world.time + kSecondTouchDelay;
    noteToucher(world, sender);
    // A deflection leaves the offside flags of the kick before it standing and counts as neither
    // pass nor shot.
    if (kick.kind == KickKind::Deflection) return;

    flagOffside(world, sender);
    Tally& tally = world.teamOf(sender).tally;
    if (kick.isPass()) ++tally.passes;
    if (kick.kind == KickKind::Shot) {
        ++tally.shots;
        world.shooter = &sender;
    }
}

void deflect(World& world, Player& player, Vec velocity, float rise) {
    world.ball.vel = velocity;
    world.ball.rise = rise;
    beginFlight(world, player, {KickKind::Deflection, world.ball.pos});
}

void bookShotOnTarget(World& world) {
    if (!world.shooter) return;
    ++world.teamOf(*world.shooter).tally.shotsOnTarget;
    world.shooter->rating += rating::kShotOnTarget;
    // Forgetting the shooter keeps one shot from being counted twice.
    world.shooter = nullptr;
}

void clearOffside(World& world) {
    for (Team& team : world.teams) {
        for (Player& player : team.players) player.offside = false;
    }
}

}  // namespace ozm::starvane
