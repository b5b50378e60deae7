#include "starvane/play/Defence.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "starvane/play/Shape.hpp"

namespace ozm::starvane {
namespace {

constexpr float kZoneRadius = 8;
constexpr float kManMarkingRadius = 15;
constexpr float kZonalTightness = 0.15f;
constexpr float kManTightness = 0.85f;
constexpr float kMarkingGap = 3;
constexpr float kMarkersHold = 0.3f;  // how much closer than his orders say a good marker stays to his man
// Near his goal a poor marker stands ever further off his man, who has room there to turn and shoot. Only one
// well below the match stands off further than an ordinary one, but soon by far more.
constexpr float kStandsOff = 0.4f;
constexpr float kPoorMarking = 2.5f;
constexpr float kFurthestOff = 3;  // times his orders' distance
constexpr float kDangerZone = 28;  // metres from his goal
constexpr float kDrift = 2.6f;     // metres by which an ordinary player misjudges his place
constexpr float kDriftInterval = 1.5f;
// How much less a player strays from his place for his own sense of position, for his side's leaders, and in
// the back line for his keeper's calls. One with no sense of position leaves the gaps that a side is opened
// up through.
constexpr float kSenseOfPosition = 1.3f;
constexpr float kLeadersHold = 1.0f;
constexpr float kKeepersCalls = 1.2f;
constexpr float kJockeyGap = 1.6f;
constexpr float kPressPace = 0.72f;
constexpr float kAlwaysPressWithin = 36;  // metres from their own goal
constexpr float kTracking = 0.35f;        // seconds by which a marker reads his man's run
constexpr float kLapseChance = 0.2f;      // each time a player who has run himself out takes his bearings
constexpr float kLapseLength = 2.5f;      // seconds
constexpr float kBallWatching = 0.3f;     // of the way to the ball that a player who has switched off drifts

using Places = std::array<Vec, kStarters>;

Vec& placeOf(Places& places, const Player& player) {
    return places[static_cast<std::size_t>(player.slot)];
}

eAIStrategy defenceStrategy(eFmtVertical row) {
    switch (row) {
        case eFmtVertical::FW: return eAIStrategy::Defense_FW;
        case eFmtVertical::AM: return eAIStrategy::Defense_AM;
        case eFmtVertical::DF: return eAIStrategy::Defense_DF;
        default: return eAIStrategy::Defense_MF;
    }
}

/// Now and then a player takes his bearings anew, as well as his sense of position, the side's leaders and,
/// in the back line, his keeper's calls allow.
void takeBearings(World& world, Player& player) {
    if (world.time < player.nextLookAround) return;
    player.nextLookAround = world.time + kDriftInterval * world.dice.between(0.6f, 1.4f);
    const Team& team = world.teamOf(player);
    const bool backLine = player.orders.row == eFmtVertical::DF;
    const float calls = backLine ? team.keeper().slips(GK_Communication, kKeepersCalls) : 1;
    const float drift = kDrift * player.slips(Def_Positioning, kSenseOfPosition) *
                        std::exp(-kLeadersHold * pronounced(team.composure)) * calls;
    player.roam = {world.dice.error(drift / 2), world.dice.error(drift)};

    // As his legs go, so does his mind: now and then he switches off, and the less he can concentrate the
    // more often.
    const float lapses = kLapseChance * square(1 - player.energy) * player.mistakes(Def_Concentration, 2);
    if (world.dice.chance(lapses)) player.lapsedUntil = world.time + kLapseLength;
}

void keepBlock(World& world, Team& team, Vec focus, Places& places) {
    const Shape shape = Shape::defending(team.view(focus));
    for (Player& player : team.players) {
        if (player.isKeeper) continue;
        takeBearings(world, player);
        player.run = {};
        const Vec place = placeOf(places, player) = team.view(shape.placeOf(player.orders) + player.roam);
        player.intent = {place, std::min(paceTo(player, place) * world.drive(player), kSprint),
                         defenceStrategy(player.orders.row), Stance::Watchful};
    }
}

void press(const World& world, Player& presser, const Player& man) {
    const Team& team = world.teamOf(presser);
    const float urgency = presser.orders.urgency;
    const Vec goalwards = towards(man.pos, team.view(kOwnGoal));
    const bool beaten = dot(presser.pos - man.pos, goalwards) < 0;
    const float lead = std::min(distance(presser.pos, man.pos) / presser.topSpeed() + 0.3f, 1.0f);
    const Vec target = man.pos + man.vel * lead + goalwards * (kJockeyGap * (1 - 0.5f * urgency));
    const float pace = kPressPace * presser.bySkill(Def_Positiveness, 0.15f) + 0.14f * urgency;
    presser.intent = {onPitch(target, 0.5f),
                      beaten ? kSprint : std::min(pace * world.drive(presser), kSprint),
                      beaten ? eAIStrategy::ChasePlayer : eAIStrategy::CheckPlayer, Stance::Watchful};
}

/// The player best placed to close a man down goes, if that is not too far from his place.
void sendPresser(World& world, Team& team, const Player& man, Places& places) {
    constexpr float kWrongSideCost = 0.7f;
    constexpr float kAlreadyGoing = 0.25f;
    constexpr float kNever = -1000;
    const Vec goal = team.view(kOwnGoal);
    const bool danger = distance(man.pos, goal) < kAlwaysPressWithin;
    const auto merit = [&](const Player& player) {
        // An aggressive player goes further to close a man down.
        const float range = player.orders.pressRange * player.bySkill(Def_Positiveness, 0.4f);
        const bool inRange = distance(placeOf(places, player), man.pos) < range;
        if (player.intent.strategy == eAIStrategy::ChasePlayer || (!inRange && !danger)) return kNever;
        const bool wrongSide = distance(player.pos, goal) > distance(man.pos, goal);
        const bool going = dot(player.vel, man.pos - player.pos) > 0;
        return (going ? kAlreadyGoing : 0) - (wrongSide ? kWrongSideCost : 0) -
               player.timeToReach(man.pos + man.vel * 0.4f, 1) -
               std::max(0.0f, player.offBalanceUntil - world.time);
    };
    Player& presser = team.best(merit);
    if (merit(presser) > kNever) press(world, presser, man);
}

bool isFree(const Player& player) {
    return player.intent.strategy >= eAIStrategy::Defense_FW;
}

void mark(const World& world, Player& marker, const Player& man, Vec place) {
    if (marker.lapsed(world.time)) {
        // He watches the ball, drifts towards it and lets his man go.
        const Vec drift = mix(marker.pos, world.ball.pos, kBallWatching);
        marker.intent = {drift, kJog, eAIStrategy::MarkPlayer, Stance::Watchful};
        return;
    }
    const Team& team = world.teamOf(marker);
    const Orders& orders = marker.orders;
    const Vec soon = man.pos + man.vel * (kTracking * marker.bySkill(Def_Marking, 0.6f));
    const float nearGoal = ramp(distance(team.view(soon), kOwnGoal), kDangerZone, 12);
    const float poorness = marker.failings(Def_Marking, kPoorMarking) - 1;
    const float standOff =
        marker.bySkill(Def_Marking, -0.6f) * std::min(kFurthestOff, 1 + kStandsOff * poorness * nearGoal);
    const Vec goalSide =
        soon + towards(soon, team.view(kOwnGoal)) * (kMarkingGap * orders.markingGap * standOff);
    const float tightness =
        std::clamp(mix(kZonalTightness, kManTightness, std::max(orders.manMarking, 0.8f * nearGoal)) +
                       kMarkersHold * marker.skill(Def_Marking),
                   0.0f, 1.0f);

    Vec target = team.view(mix(place, goalSide, tightness));
    if (orders.row == eFmtVertical::DF) {
        const float line = team.view(place).x;
        target.x =
            orders.holdsLine ? std::max(target.x, line) : std::min(target.x, team.view(goalSide).x + 1);
    }
    target = team.view(onPitch(target, 1));
    const float keeping = 1.3f * marker.bySkill(Def_Marking, 0.3f);
    marker.intent = {target, std::min(paceTo(marker, target) * keeping, kSprint), eAIStrategy::MarkPlayer,
                     Stance::Watchful};
}

/// The most dangerous opponents are picked up first, each by the free player whose place is nearest.
void markOpponents(World& world, Team& team, const Player* pressed, Places& places) {
    // Each man's distance from goal is worked out once, not at every comparison of the sort.
    using ByDanger = std::pair<float, const Player*>;
    std::array<ByDanger, kStarters> men{};
    std::ranges::transform(world.team(1 - team.index).players, men.begin(),
                           [goal = team.view(kOwnGoal)](const Player& man) {
                               return ByDanger{squaredDistance(man.pos, goal), &man};
                           });
    std::ranges::sort(men, {}, &ByDanger::first);

    for (const auto& [_, man] : men) {
        if (man->isKeeper || man == pressed) continue;
        Player& marker = team.best([&](const Player& player) {
            return isFree(player) ? -squaredDistance(placeOf(places, player), man->pos)
                                  : -square(kPitchLength);
        });
        const Vec place = placeOf(places, marker);
        const float radius = mix(kZoneRadius, kManMarkingRadius, marker.orders.manMarking);
        if (isFree(marker) && distance(place, man->pos) < radius) mark(world, marker, *man, place);
    }
}

}  // namespace

void planDefence(World& world, Team& team) {
    const Kick& pass = world.flight.kick;
    const Player* man = world.carrier ? world.carrier : pass.isPass() ? pass.receiver : nullptr;
    if (man && man->team == team.index) man = nullptr;
    const Vec focus = world.ball.pos + limited(world.ball.vel * 0.5f, 6);

    Places places;
    keepBlock(world, team, focus, places);
    if (man) sendPresser(world, team, *man, places);
    markOpponents(world, team, man, places);
}

}  // namespace ozm::starvane
