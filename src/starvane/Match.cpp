/*
 * Plays a match in fixed ticks and answers reads at times between them. Each tick first remembers
 * where the ball and players are and then moves the world, so two states are at hand. Reads mix
 * these by blend(), on copies, and therefore show a moment up to one tick behind the world. The
 * game state is not mixed and comes straight from the latest tick.
 */
#include "starvane/Match.hpp"

#include "starvane/Records.hpp"
#include "starvane/play/OpenPlay.hpp"

namespace ozm::starvane {
namespace {

constexpr float kLongestStep = 10;
// Anything that moves further in a tick was placed, and is not shown on its way.
constexpr float kLongestStride = 0.3f;
constexpr float kLongestFlight = 1;

// Returns the world so that it can run inside the constructor's initialiser list: the referee is
// then built on a world with both sides fielded. This relies on m_world being declared before
// m_referee.
World& withSides(World& world, std::span<const Side, kTeams> sides) {
    const float level = matchLevel(sides);
    for (int team = 0; team < kTeams; ++team)
        world.team(team).field(team, sides[static_cast<std::size_t>(team)], level);
    return world;
}

}  // namespace

Match::Match(std::span<const Side, kTeams> sides, std::uint64_t seed)
    : m_world(seed), m_referee(withSides(m_world, sides)) {
    // Gives reads before the first tick a valid earlier state.
    remember();
}

void Match::update(float seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    // A step of 25 s counts as 10; the other 15 are dropped, not carried over, which bounds the
    // work of one call.
    m_lastStep = std::min(seconds, kLongestStep);
    // With 2.5 ticks banked, two are played and half a tick stays, so blend() is 0.5 and remains
    // below 1.
    for (m_unplayed += m_lastStep; m_unplayed >= kTick; m_unplayed -= kTick) tick();
}

void Match::tick() {
    remember();
    m_world.time += kTick;
    moveAll(m_world);
    m_referee.advance();
}

void Match::remember() {
    m_ballBefore = m_world.ball;
    for (std::size_t team = 0; team < kTeams; ++team) {
        std::ranges::transform(m_world.teams[team].players, m_posesBefore[team].begin(),
                               [](const Player& player) {
                                   return Pose{player.pos, player.facing};
                               });
    }
}

sGameState Match::gameState() const {
    return gameRecord(m_world, m_referee);
}

sBallData Match::ballData() const {
    Ball ball = m_world.ball;
    if (distance(ball.pos, m_ballBefore.pos) < kLongestFlight) {
        ball.pos = mix(m_ballBefore.pos, ball.pos, blend());
        ball.y = mix(m_ballBefore.y, ball.y, blend());
    }
    const bool inHands = m_world.carrier && m_world.grip != Grip::Feet;
    return ballRecord(ball, inHands ? 0 : m_lastStep);
}

sPlayerData Match::playerData(int team, int slot) const {
    if (slot >= kStarters) return benchRecord(team, slot);
    const auto index = static_cast<std::size_t>(slot);
    const Pose& before = m_posesBefore[static_cast<std::size_t>(team)][index];
    Player player = m_world.team(team).players[index];
    if (distance(player.pos, before.pos) < kLongestStride) {
        player.pos = mix(before.pos, player.pos, blend());
        // The mix of two unit vectors is shorter than one, so its length is restored.
        player.facing = unit(mix(before.facing, player.facing, blend()));
    }
    // Winds the action back to the moment shown: at a blend of 0.25 the clock reads three quarters
    // of a tick earlier, keeping limb and ball in step.
    player.action.clock -= (1 - blend()) * kTick;
    return playerRecord(m_world, player);
}

}  // namespace ozm::starvane
