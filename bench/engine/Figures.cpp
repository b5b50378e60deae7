/*
 * Plays a match tick by tick and turns what changes in its world into sums for each side and
 * measure. A watcher compares the world before and after each update, reads changes of play state,
 * kicks and control of the ball as events, and samples the players' shape every tenth tick. Events
 * mostly raise integer counters that are added once at the end, so their means are per match;
 * other values go straight into the sums, so their means are per sample. The steps of a tick must
 * keep their order, because a change of state clears what later steps would read.
 */
#include "Figures.hpp"

#include <algorithm>
#include <optional>

#include "starvane/Match.hpp"
#include "starvane/play/Judgement.hpp"

namespace ozm::starvane {
namespace {

using enum Measure;

constexpr float kSetPieceLasts = 4;  // seconds from the kick in which a goal counts as coming from it
constexpr float kBreakLasts = 4;
constexpr int kTicksPerLook = 10;
constexpr float kCloseRange = 12;  // metres from goal
constexpr int kLateMinute = 70;
constexpr float kLongRace = 8;       // metres from where a loose ball is won to the nearest man of each side
constexpr float kRunning = 4.2f;     // metres a second: a jog and faster
constexpr float kTurnWanted = 0.7f;  // radians between where a runner goes and where he wants to go

// The mean of these values is a share in percent: three samples that hold and one that does not
// give 300 / 4 = 75.
double percent(bool holds) {
    return holds ? 100 : 0;
}

/// Follows one match tick by tick.
class Watcher {
public:
    Watcher(std::span<const Side, kTeams> sides, std::uint64_t seed) : m_match(sides, seed) {}

    Figures watch() {
        // The loop tests the state noted in the last tick, so the tick that ends the match is
        // still measured in full.
        for (int tick = 0; m_state != ePlayState::GameOver; ++tick) {
            const auto teamsBefore = positions();
            const auto velocitiesBefore = velocities();
            const Ball ballBefore = m_world.ball;
            m_match.update(kTick);
            const sGameState state = m_match.gameState();
            const bool playing = state.ePlayMode == ePlayState::PlayIng;
            m_late = state.iMin >= kLateMinute;

            // Both the state before the update and the one after it must be open play, so that
            // players and ball being put in place for a restart do not count as motion.
            if (playing && m_state == ePlayState::PlayIng) {
                measureMotion(teamsBefore, ballBefore);
                measureTurning(velocitiesBefore);
            }
            // Before the whistle for a goal ends the shot that scored it.
            noteShotsOnTarget();
            // A state change goes before the kick. It stamps the time of a set piece, which
            // noteKick compares with the kick's own time, and it drops the old pass, which would
            // otherwise wipe out one begun in this same tick.
            if (state.ePlayMode != m_state) noteState(state);
            // A kick is recognised by a new start time of the flight, so each flight is noted once
            // however many ticks it lasts.
            if (m_world.flight.began != m_flightBegan) noteKick();
            if (m_world.carrier) noteControl(*m_world.carrier);
            if (tick % kTicksPerLook != 0) continue;
            // A property of the match rather than of a side, kept under team 0 alone; it must be
            // read with mean(0, InPlay), not with total().
            m_figures.add(0, InPlay, percent(playing));
            if (playing) lookAtShape();
        }
        for (const Team& team : m_world.teams) addResult(team, m_world.team(1 - team.index));
        return m_figures;
    }

private:
    using Positions = std::array<Vec, kTeams * kStarters>;

    Positions positions() const { return ofEach(&Player::pos); }
    Positions velocities() const { return ofEach(&Player::vel); }

    // Fills one flat array, team after team and player after player. Whoever walks it beside the
    // teams must go in the same order and step past keepers too.
    Positions ofEach(Vec Player::*what) const {
        Positions all;
        auto next = all.begin();
        for (const Team& team : m_world.teams) next = std::ranges::transform(team.players, next, what).out;
        return all;
    }

    void count(int team, Measure measure) {
        ++m_counts[static_cast<std::size_t>(team)][static_cast<std::size_t>(measure)];
    }

    void measureMotion(const Positions& before, const Ball& ballBefore) {
        const Positions now = positions();
        for (std::size_t i = 0; i < now.size(); ++i) {
            m_figures.fastestPlayer = std::max(m_figures.fastestPlayer, distance(now[i], before[i]) / kTick);
        }
        // The ball's height counts as well: 3 metres along the ground and 4 upwards are 5 flown.
        const float flown = std::sqrt(squaredDistance(m_world.ball.pos, ballBefore.pos) +
                                      square(m_world.ball.y - ballBefore.y));
        m_figures.fastestBall = std::max(m_figures.fastestBall, flown / kTick);
    }

    /// How sharply a running outfield player turns when he wants to go elsewhere, in degrees a second.
    void measureTurning(const Positions& velocitiesBefore) {
        auto before = velocitiesBefore.begin();
        for (const Team& team : m_world.teams) {
            for (const Player& player : team.players) {
                // The step forward comes before the tests below, since a skipped player must still
                // use up his entry.
                const Vec was = *before++;
                if (player.isKeeper || length(was) < kRunning || length(player.vel) < kRunning) continue;
                // A runner who already heads for his target has no reason to turn, and his small
                // corrections would pull the mean down.
                if (std::abs(turnBetween(was, player.intent.target - player.pos)) < kTurnWanted) continue;
                m_figures.add(team.index, TurnRate,
                              std::abs(turnBetween(was, player.vel)) * kDegreesPerRadian / kTick);
            }
        }
    }

    void noteState(const sGameState& state) {
        using enum ePlayState;
        // At this point m_state is still the state being left, so the time stamped is that of the
        // restart from a corner, free kick or penalty.
        if (m_state == ePlayState::Corners || m_state == FreeKick || m_state == PenaltyKick)
            m_setPieceTaken = m_world.time;
        m_state = state.ePlayMode;
        // The flight is still that of the pass that was stopped, so the side that did not send it
        // won the offside.
        if (m_state == Offside) count(1 - m_world.flight.sender->team, OffsidesWon);
        m_pass.reset();
        m_loose = false;
        if (m_state != Goal) return;

        // Team and slot share one index: kSquadSize + 2 is slot 2 of team 1.
        const int team = state.mainPlayerIndex / kSquadSize;
        const auto slot = static_cast<std::size_t>(state.mainPlayerIndex % kSquadSize);
        const eFmtVertical row = m_world.team(team).players[slot].orders.row;
        // Each goal counts in exactly one row. Whatever is neither forward nor defender falls to
        // the midfielders, a keeper's goal included.
        count(team, row == eFmtVertical::FW   ? ForwardGoals
                    : row == eFmtVertical::DF ? DefenderGoals
                                              : MidfieldGoals);
        // The last pass may be an old one or the rivals', so a cross counts only when the goal
        // also has an assist.
        const bool fromCross = m_lastPass == KickKind::Cross && state.assistPlayerIndex >= 0;
        // A set piece goes before a cross. With a corner taken at 100 s, a goal at 103 s is a
        // set-piece goal, while one at 105 s from an assisted cross is a cross goal.
        count(team, m_world.time < m_setPieceTaken + kSetPieceLasts ? SetPieceGoals
                    : fromCross                                     ? CrossGoals
                                                                    : OpenPlayGoals);
        if (m_shot && m_shot->team == team && m_shot->close) count(team, CloseGoals);
        m_shot.reset();
    }

    /// A pass or a keeper's kick ends when somebody else plays the ball.
    void endPass(const Player& toucher) {
        // A second touch by the sender leaves the pass open.
        if (!m_pass || &toucher == m_pass->sender) return;
        const Player& sender = *m_pass->sender;
        const bool reached = toucher.team == sender.team;
        // Crosses from set pieces are left out here as they are in Crosses, so that the share
        // completed compares like with like.
        if (reached && m_pass->kind == KickKind::Cross && m_pass->counted)
            count(sender.team, CrossesCompleted);
        // The length runs to where the ball is first played by another man of either side. A kick
        // that goes out of play gives no length, because the change of state has dropped it.
        if (sender.isKeeper)
            m_figures.add(sender.team, KeeperKickLength, distance(m_pass->from, m_world.ball.pos));
        m_pass.reset();
    }

    void noteControl(const Player& carrier) {
        endPass(carrier);
        if (!m_loose) return;
        m_loose = false;
        // Both sides are charged with the same loose ball, so that each side's share is its wins
        // out of all: 6 of 10 won by one side read as 60 % and 40 %.
        for (const Team& team : m_world.teams) count(team.index, LooseBalls);
        count(carrier.team, LooseBallsWon);
        if (!isLongRace(m_world.ball.pos)) return;
        for (const Team& team : m_world.teams) count(team.index, LongRaces);
        count(carrier.team, LongRacesWon);
    }

    /// When the ball came loose, every outfield player stood far from where it was won.
    bool isLongRace(Vec won) const {
        auto from = m_looseFrom.begin();
        for (const Team& team : m_world.teams) {
            for (const Player& player : team.players) {
                if (!player.isKeeper && distance(*from, won) < kLongRace) return false;
                ++from;
            }
        }
        return true;
    }

    void noteShotsOnTarget() {
        for (const Team& team : m_world.teams) {
            // The tally gives only a running total, so a rise since the last tick is what tells of
            // a new shot on target. The flag on the shot keeps it from counting twice.
            int& known = m_onTarget[static_cast<std::size_t>(team.index)];
            if (team.tally.shotsOnTarget == known) continue;
            known = team.tally.shotsOnTarget;
            if (m_shot && m_shot->team == team.index && !m_shot->onTarget) {
                m_shot->onTarget = true;
                count(team.index, m_shot->inBox ? OnTargetInBox : OnTargetFromDistance);
            }
        }
    }

    void noteShot(const Team& team, Vec from) {
        // In a side's own view the rivals' goal is at the same end whichever way it plays, so one
        // set of distances serves both teams.
        const Vec seen = team.view(from);
        m_shot = Shot{team.index, inTheirBox(seen), distance(seen, kTheirGoal) < kCloseRange};
        count(team.index, m_shot->inBox ? ShotsInBox : ShotsFromDistance);
        if (m_shot->close) count(team.index, CloseShots);
        if (m_late) count(team.index, ShotsLate);
        m_figures.add(team.index, ShotChance, 100 * shotChance(seen));
    }

    void noteKick() {
        const auto& [kick, sender, from, began, keeperReacts] = m_world.flight;
        m_flightBegan = began;
        // The kick is a touch too: it ends an earlier pass from somebody else before the new one
        // replaces it.
        endPass(*sender);
        const Team& team = m_world.teamOf(*sender);
        // Set anew by each kick, so a loose ball that is passed or shot first time stops being
        // loose without a winner.
        m_loose = kick.kind == KickKind::Deflection || kick.kind == KickKind::Clearance;
        if (m_loose) m_looseFrom = positions();
        if (kick.kind == KickKind::Shot) noteShot(team, from);
        if (kick.isPass() || (sender->isKeeper && kick.kind == KickKind::Clearance))
            m_pass = Pass{kick.kind, sender, from, began != m_setPieceTaken};
        if (!kick.isPass()) return;
        // Set before crosses from set pieces are turned away below, so a goal that follows one
        // later than kSetPieceLasts can still count as from a cross.
        m_lastPass = kick.kind;
        m_figures.add(team.index, PassLength, distance(from, kick.target));
        if (kick.kind == KickKind::ThroughBall) count(team.index, ThroughBalls);
        if (kick.kind != KickKind::Cross || began == m_setPieceTaken) return;
        count(team.index, Crosses);
        m_figures.add(team.index, CrossOrigin, kGoalLine - team.view(from).x);
        // Positive on the kicker's side of the pitch. From z = -30, a target at z = -2 gives 2 and
        // one at z = 2 gives -2.
        m_figures.add(team.index, CrossToNearPost, kick.target.z * sign(from.z));
    }

    // Runs only on sampled ticks in open play. The side in possession is measured as attackers,
    // the other as defenders.
    void lookAtShape() {
        const Team& attackers = m_world.team(m_world.possession);
        const Vec ball = attackers.view(m_world.ball.pos);
        for (const Team& team : m_world.teams) lookAtRunning(team, m_late);
        lookAtBlock(m_world.team(1 - attackers.index));
        m_figures.add(attackers.index, TimeOnBall, percent(m_world.carrier));
        m_figures.add(attackers.index, BallToLeft, percent(ball.z > 0));
        m_figures.add(attackers.index, BallOnWings, percent(std::abs(ball.z) > kTouchline / 2));
        for (const Player& player : attackers.players) {
            if (!player.isKeeper) lookAtAttacker(player, ball);
        }
        for (const Player& player : m_world.team(1 - attackers.index).players) {
            // The two sides' views are each other's mirror through the centre spot, so negating
            // the attackers' ball gives the defenders' view of it.
            if (!player.isKeeper) lookAtDefender(player, ball * -1);
        }
    }

    void lookAtAttacker(const Player& player, Vec ball) {
        const Vec seen = m_world.seenPos(player);
        m_figures.add(player.team, AttackHeight, seen.x - ball.x);
        m_figures.add(player.team, AttackWidth, std::abs(seen.z));
        m_figures.add(player.team, Overlapping,
                      percent(player.intent.strategy == eAIStrategy::OffBall_SidePlay));

        // Sampled only in the first 4 seconds after wonAt: for 100 s, up to but not including 104
        // s.
        if (m_world.time < m_world.wonAt + kBreakLasts)
            m_figures.add(player.team, BreakSpeed, length(player.vel));
    }

    /// How hard a side still runs late in the match, and when it is behind.
    void lookAtRunning(const Team& team, bool late) {
        const bool behind = team.tally.goals < m_world.team(1 - team.index).tally.goals;
        if (!late && !behind) return;
        float pace = 0;
        for (const Player& player : team.players) pace += length(player.vel);
        // The keeper is part of the sum and of the divisor.
        pace /= kStarters;
        if (late) m_figures.add(team.index, PaceLate, pace);
        if (behind) m_figures.add(team.index, PaceWhenBehind, pace);
    }

    /// From the defending side's deepest outfield player to its furthest forward.
    void lookAtBlock(const Team& team) {
        // The limits start at the wrong ends, so the first outfield player replaces both.
        float deepest = kGoalLine;
        float furthest = -kGoalLine;
        for (const Player& player : team.players) {
            if (player.isKeeper) continue;
            const Vec seen = team.view(player.pos);
            deepest = std::min(deepest, seen.x);
            furthest = std::max(furthest, seen.x);
        }
        m_figures.add(team.index, BlockLength, furthest - deepest);
        m_figures.add(team.index, BackLineSpread, backLineSpread(team));
    }

    /// From the deepest man of the back line to its highest, in metres.
    static float backLineSpread(const Team& team) {
        float deepest = kGoalLine;
        float highest = -kGoalLine;
        for (const Player& player : team.players) {
            if (player.isKeeper || player.orders.row != eFmtVertical::DF) continue;
            const float depth = team.view(player.pos).x;
            deepest = std::min(deepest, depth);
            highest = std::max(highest, depth);
        }
        // An eleven without defenders leaves the limits untouched, which would give minus twice
        // kGoalLine; it counts as no spread instead.
        return std::max(highest - deepest, 0.0f);
    }

    void lookAtDefender(const Player& player, Vec ball) {
        const Vec seen = m_world.seenPos(player);
        const bool presses = player.intent.strategy == eAIStrategy::CheckPlayer;
        // The back line's height is taken only while the ball is in the rivals' half, where the
        // line is free to move up. Adding kGoalLine turns the view's x, which is 0 at the centre,
        // into metres from the own goal line.
        if (ball.x > 0 && player.orders.row == eFmtVertical::DF)
            m_figures.add(player.team, DefenceHeight, seen.x + kGoalLine);
        if (player.intent.strategy == eAIStrategy::MarkPlayer)
            m_figures.add(player.team, MarkingGap, m_world.rivalsOf(player).gapAt(player.pos));
        m_figures.add(player.team, DefenceWidth, std::abs(seen.z));
        m_figures.add(player.team, Pressing,
                      percent(presses || player.intent.strategy == eAIStrategy::ChasePlayer));
        if (presses) m_figures.add(player.team, PressSpeed, length(player.vel));
    }

    void addResult(const Team& team, const Team& rivals) {
        const Tally& tally = team.tally;
        const auto add = [&](Measure measure, double value) { m_figures.add(team.index, measure, value); };
        add(Length, m_world.time);
        add(Won, percent(tally.goals > rivals.tally.goals));
        add(Drawn, percent(tally.goals == rivals.tally.goals));
        add(Goalless, percent(tally.goals + rivals.tally.goals == 0));
        add(Goals, tally.goals);
        add(Shots, tally.shots);
        add(OnTarget, tally.shotsOnTarget);
        add(Corners, tally.corners);
        add(Fouls, tally.fouls);
        add(Passes, tally.passes);
        add(Completed, tally.passesCompleted);
        add(Tackles, tally.tackles);
        add(TacklesWon, tally.tacklesWon);
        add(Miscontrols, tally.miscontrols);
        add(AerialDuels, tally.aerialDuels);
        add(AerialDuelsWon, tally.aerialDuelsWon);
        add(Catches, tally.catches);
        add(Spills, tally.spills);
        add(CrossesClaimed, tally.crossesClaimed);
        add(Interceptions, tally.interceptions);
        const int ticks = tally.ticksInPossession + rivals.tally.ticksInPossession;
        // Without a tick of possession on either side there is no share to give, and the match
        // adds no sample.
        if (ticks > 0) add(Possession, 100.0 * tally.ticksInPossession / ticks);
        // Each measure passed to count() must stand in this list, or its mean stays 0. Zero counts
        // are added as well, since a match without a cross must lower the mean of crosses.
        for (const Measure counted : {ForwardGoals,         MidfieldGoals, DefenderGoals, OpenPlayGoals,
                                      CrossGoals,           SetPieceGoals, ThroughBalls,  Crosses,
                                      OffsidesWon,          ShotsInBox,    OnTargetInBox, ShotsFromDistance,
                                      OnTargetFromDistance, CloseShots,    CloseGoals,    ShotsLate,
                                      CrossesCompleted,     LooseBalls,    LooseBallsWon, LongRaces,
                                      LongRacesWon}) {
            add(counted, m_counts[static_cast<std::size_t>(team.index)][static_cast<std::size_t>(counted)]);
        }
    }

    struct Shot {
        int team = 0;
        bool inBox = false;
        bool close = false;
        bool onTarget = false;
    };
    struct Pass {
        KickKind kind = KickKind::Pass;
        const Player* sender = nullptr;
        Vec from;
        bool counted = true;  ///< not from a set piece
    };

    Match m_match;
    // Must be declared after m_match, because members are initialised in order of declaration and
    // this one calls on it.
    const World& m_world = m_match.world();
    std::optional<Shot> m_shot;
    std::optional<Pass> m_pass;
    bool m_loose = false;
    Positions m_looseFrom{};  ///< where the players stood when the ball came loose
    bool m_late = false;      ///< in the last part of the match
    std::array<int, kTeams> m_onTarget{};
    Figures m_figures;
    std::array<std::array<int, static_cast<std::size_t>(Count)>, kTeams> m_counts{};
    ePlayState m_state = ePlayState::BeforeKickOff;
    float m_flightBegan = 0;
    // One full span before the start, so that no early goal passes for one from a set piece.
    float m_setPieceTaken = -kSetPieceLasts;
    KickKind m_lastPass = KickKind::Pass;
};

}  // namespace

void Figures::add(int team, Measure measure, double value) {
    Sum& sum = m_sums[static_cast<std::size_t>(team)][static_cast<std::size_t>(measure)];
    sum.value += value;
    ++sum.count;
}

// Sums and sample counts are merged, not means, so a match weighs by its samples: 10 samples of
// mean 1 and 30 of mean 5 give 160 / 40 = 4, not 3. The two speeds are peaks, so the higher one
// stays.
void Figures::add(const Figures& other) {
    for (std::size_t team = 0; team < m_sums.size(); ++team) {
        for (std::size_t i = 0; i < m_sums[team].size(); ++i) {
            m_sums[team][i].value += other.m_sums[team][i].value;
            m_sums[team][i].count += other.m_sums[team][i].count;
        }
    }
    fastestPlayer = std::max(fastestPlayer, other.fastestPlayer);
    fastestBall = std::max(fastestBall, other.fastestBall);
}

double Figures::mean(int team, Measure measure) const {
    const Sum& sum = m_sums[static_cast<std::size_t>(team)][static_cast<std::size_t>(measure)];
    // A measure without samples reads as 0, which cannot be told from a measured 0.
    return sum.count > 0 ? sum.value / sum.count : 0;
}

Figures watchMatch(std::span<const Side, kTeams> sides, std::uint64_t seed) {
    return Watcher(sides, seed).watch();
}

}  // namespace ozm::starvane
