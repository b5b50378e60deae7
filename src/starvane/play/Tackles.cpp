#include "starvane/play/Tackles.hpp"

#include "starvane/play/Possession.hpp"
#include "starvane/world/Ratings.hpp"

namespace ozm::starvane {
namespace {

constexpr float kStandingRange = 1.5f;
constexpr float kSlidingRange = 2.3f;
constexpr float kStandingWindUp = 0.2f;
constexpr float kSlidingWindUp = 0.3f;
constexpr float kLegReach = 1.7f;
constexpr float kLungeSpeed = 9;
constexpr float kTacklesPerSecond = 3.2f;
constexpr float kSlideShare = 0.35f;

constexpr float kWinChance = 0.68f;
constexpr float kWinFromBehind = 0.7f;
constexpr float kFoulChance = 0.24f;
constexpr float kCareInTheBox = 0.5f;
constexpr float kMostFouls = 2;  // times an ordinary tackler's, however clumsy he is
constexpr float kLateTackleFoul = 0.12f;
constexpr float kKeepsTheBall = 0.5f;
constexpr float kRecovery = 0.8f;
constexpr float kSteadiness = 1;  // how much sooner a well-balanced carrier is up again after a tackle

bool isSliding(const Player& player) {
    return player.action.param2 > 0;
}

void considerTackle(World& world, Player& player, const Player& carrier) {
    constexpr float kSlidingSpeed = 4.5f;
    const float gap = distance(player.pos, world.ball.pos);
    if (gap > kSlidingRange || !player.action.idle() || world.time < player.nextTackle) return;
    const bool slides = gap > kStandingRange;
    if (slides && length(player.vel) < kSlidingSpeed) return;
    // One far below the match at it hardly goes in at all.
    const float rate = kTacklesPerSecond * player.orders.aggression * player.bySkill(Def_Positiveness, 0.6f) /
                       player.failings(Def_Positiveness, 0.65f);
    if (!world.dice.chance(rate * (slides ? kSlideShare : 1) * kTick)) return;

    const float windUp = slides ? kSlidingWindUp : kStandingWindUp;
    const Vec ballThen = world.ball.pos + carrier.vel * windUp;
    player.action = {eAnimStateType::TACKLE, -windUp, player.bearing(ballThen), slides ? 1.0f : 0.0f};
    player.action.unsettled = true;
    player.nextTackle = world.time + 2 * kRecovery;
    const Vec toFootLength = ballThen - towards(player.pos, ballThen) * kKickReach - player.pos;
    if (slides) player.action.lunge = limited(toFootLength / windUp, kLungeSpeed);
}

/// A carrier who keeps his balance holds off the challenge, and a strong tackler barges through him: either
/// tells only when it is out of the ordinary.
float winChance(const Player& tackler, const Player& carrier) {
    // Beating a man is the dribbler's craft: it counts three times as much as his turning.
    constexpr float kDribblersTrick = 3;
    constexpr float kHoldsOff = 1.2f;
    constexpr float kBarges = 0.25f;
    const float attack = (kDribblersTrick * carrier.skill(Att_Dribble) + carrier.skill(Phy_Agility)) / 5 +
                         kHoldsOff * pronounced(carrier.skill(Phy_Balance));
    const float defence =
        3 * tackler.skill(Def_Tackle) / 4 + kBarges * pronounced(tackler.skill(Phy_Strength));
    // A dribbler far below the match shows the ball to whoever challenges him.
    const float showsIt = carrier.failings(Att_Dribble, 0.9f) - 1;
    return kWinChance + 0.28f * (defence - attack) + 0.05f * (tackler.orders.aggression - 1) + 0.1f * showsIt;
}

float foulChance(const World& world, const Player& tackler, bool fromBehind) {
    const float care = inOwnBox(world.seenPos(tackler)) ? kCareInTheBox : 1;
    const float recklessness = (fromBehind ? 1.4f : 0.8f) * (isSliding(tackler) ? 1.3f : 1);
    return kFoulChance * care * recklessness * tackler.orders.aggression *
           std::min(tackler.mistakes(Def_Tackle, 1.2f), kMostFouls) * tackler.bySkill(Def_Positiveness, 0.3f);
}

void winBall(World& world, Player& tackler, Player& carrier) {
    ++world.teamOf(tackler).tally.tacklesWon;
    tackler.rating += rating::kTackleWon;
    carrier.rating += rating::kDispossessed;
    carrier.action = {};
    carrier.nextTouch = carrier.offBalanceUntil =
        world.time + kRecovery * carrier.byGift(Phy_Balance, -kSteadiness);
    carrier.nextTackle = carrier.nextTouch + kRecovery;

    // A clean tackle comes away with the ball; a poor one only knocks it loose.
    if (!isSliding(tackler) && world.dice.chance(kKeepsTheBall * tackler.bySkill(Def_Tackle, 0.8f))) {
        takeControl(world, tackler, Grip::Feet);
        tackler.intent = {tackler.pos + tackler.facing * 2, kJog, eAIStrategy::dribble};
    } else {
        const Vec away = turned(towards(tackler.pos, world.ball.pos), world.dice.error(0.7f));
        deflect(world, tackler, away * world.dice.between(5, 11), world.dice.between(0, 2));
    }
}

void settleTackle(World& world, Player& tackler) {
    tackler.action.unsettled = false;
    Player* carrier = world.carrier;
    if (!carrier || carrier->team == tackler.team) {
        // The ball has gone, but he may still catch the man who played it.
        Player& passer = *world.lastToTouch;
        const bool catchesHim = passer.team != tackler.team && distance(passer.pos, tackler.pos) < kLegReach;
        if (catchesHim && !world.shooter &&
            world.dice.chance(kLateTackleFoul / kFoulChance * foulChance(world, tackler, false))) {
            commitFoul(world, tackler, passer, eNotiFoulKind::TACKLE);
        }
        return;
    }

    ++world.teamOf(tackler).tally.tackles;
    // The carrier's balance tells in the duel for a ball that the tackler reaches, not in the reach itself.
    const bool reaches = distance(tackler.pos, world.ball.pos) < kLegReach;
    const bool fromBehind = dot(carrier->facing, tackler.pos - carrier->pos) < 0;
    if (reaches && world.dice.chance(foulChance(world, tackler, fromBehind))) {
        const bool barges = fromBehind && !isSliding(tackler);
        commitFoul(world, tackler, *carrier, barges ? eNotiFoulKind::COLLISION : eNotiFoulKind::TACKLE);
    } else if (reaches &&
               world.dice.chance(winChance(tackler, *carrier) * (fromBehind ? kWinFromBehind : 1))) {
        winBall(world, tackler, *carrier);
    } else {
        tackler.offBalanceUntil = world.time + kRecovery * tackler.bySkill(Phy_Agility, -0.3f);
        tackler.rating += rating::kBeaten;
        carrier->rating += rating::kBeatHisMan;
    }
}

}  // namespace

void playTackles(World& world) {
    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            if (world.call) return;
            if (player.action.type == eAnimStateType::TACKLE && player.action.due()) {
                settleTackle(world, player);
            } else if (world.carrier && world.carrier->team != player.team && !player.isKeeper) {
                considerTackle(world, player, *world.carrier);
            }
        }
    }
}

void commitFoul(World& world, Player& offender, Player& victim, eNotiFoulKind kind) {
    ++world.teamOf(offender).tally.fouls;
    offender.rating += rating::kFoul;
    victim.offBalanceUntil = world.time + kRecovery;
    if (world.carrier == &victim) victim.action = {};
    world.carrier = nullptr;
    world.windUp.reset();
    world.lastFoul = kind;
    world.call = Call{ePlayState::Whistle, victim.team, victim.pos};
}

}  // namespace ozm::starvane
