/*
 * Steers the players through stoppages by overwriting their intents. A scene is set once, when its
 * state begins, and clears the carrier and any wind-up so that nobody goes on playing the ball.
 * followScorer is the exception: it runs every tick, because the man it trails keeps moving.
 */
#include "starvane/laws/Scenes.hpp"

namespace ozm::starvane {
namespace {

constexpr float kJoinsInWithin = 26;
constexpr float kHuddle = 2.2f;

void sendAll(World& world, auto intentFor) {
    world.carrier = nullptr;
    world.windUp.reset();
    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            player.action.unsettled = false;
            player.intent = intentFor(player);
        }
    }
}

}  // namespace

void beginCelebration(World& world, Player& scorer, Celebration kind) {
    sendAll(world, [&](const Player& player) {
        const Vec home = world.teamOf(player).view({-kFinalThird, player.orders.station.lane});
        if (player.isKeeper) return Intent{player.pos, kWalk, eAIStrategy::GK_Return, Stance::Easy, Vec{}};
        // The scorer passes this test too, at distance 0, and gets an intent of his own further
        // down. Both keepers have been dealt with already and stay where they are.
        const bool joinsIn = player.team == scorer.team && distance(player.pos, scorer.pos) < kJoinsInWithin;
        if (joinsIn && kind == Celebration::Joy) return Intent{player.pos, kRun, eAIStrategy::celemony};
        return Intent{home, player.team == scorer.team ? kJog : kWalk * 0.8f, eAIStrategy::PosStay,
                      Stance::Easy, home};
    });

    // How far he runs decides whether the cameras find him running, slowing or standing.
    const Vec flag =
        world.teamOf(scorer).view({kGoalLine - 4, 0}) + Vec{0, sign(scorer.pos.z) * (kTouchline - 2)};
    // He pulls up after 60 to 100% of the way to the corner flag on his side.
    const Vec stop = mix(scorer.pos, flag, world.dice.between(0.6f, 1));
    const Vec crowd = flag + towards(scorer.pos, flag) * kTouchline;
    if (kind == Celebration::Joy) scorer.intent = {stop, kRun, eAIStrategy::celemony, Stance::Easy, crowd};
}

void followScorer(World& world, const Player& scorer) {
    for (Player& mate : world.teamOf(scorer).players) {
        // Only those whom beginCelebration let join in are led. After HurryBack there are none.
        if (&mate == &scorer || mate.intent.strategy != eAIStrategy::celemony) continue;
        // They gather in an arc behind him, which leaves the camera a clear view.
        const float angle = (static_cast<float>(mate.slot % 5) - 2) * 0.6f;
        // The remainder sets the angle and the quotient the ring, so no two share a spot: slots 3
        // and 8 both stand at 0.6, but 2.2 and 2.9 away.
        const float gap = kHuddle + static_cast<float>(mate.slot / 5) * 0.7f;
        mate.intent.target = scorer.pos - turned(scorer.facing, angle) * gap;
        mate.intent.watch = scorer.pos;
    }
    Player& keeper = world.rivalsOf(scorer).keeper();
    // Testing for idle keeps the animation from being started again on every tick.
    if (keeper.action.idle()) keeper.action = {eAnimStateType::GK_GOAL};
}

void easeOff(World& world) {
    // The target is one second's travel ahead, so nobody has to turn back to stop.
    sendAll(world, [](const Player& player) { return Intent{onPitch(player.pos + player.vel, 0), kWalk}; });
}

void walkOff(World& world) {
    sendAll(world, [](const Player& player) {
        // Dividing x by 4 draws them together: a man at 40 heads for 10.
        const Vec tunnel{player.pos.x / 4, kTouchline};
        return Intent{tunnel, kWalk, eAIStrategy::goingout, Stance::Easy, tunnel};
    });
}

}  // namespace ozm::starvane
