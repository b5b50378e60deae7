/*
 * Drives a match as a chain of timed play states, one step per tick. States that merely wait move
 * on when their time has passed; in the others a pending restart runs first, then open play, then
 * the check of the lines. Whatever stops play is left as a call in the world. It becomes a state,
 * a tally and a restart once the current state has been visible for long enough, unless the half
 * ends first.
 */
#include "starvane/laws/Referee.hpp"

#include "starvane/play/OpenPlay.hpp"
#include "starvane/play/Possession.hpp"
#include "starvane/world/Ratings.hpp"

namespace ozm::starvane {
namespace {

using enum ePlayState;
using Kind = SetPiece::Kind;

// In engine seconds, not match seconds: 186 of them make up 45 minutes on the clock, so at 93 the
// first half shows 22:30.
constexpr float kHalfLength = 186;
constexpr float kLongestAddedTime = 7;
constexpr int kClockSecondsPerHalf = 45 * 60;

// How long the states last. The client reads once a frame, so none may be too short for it to see.
constexpr float kShortestState = 0.56f;
constexpr float kLineUpTime = 3;
constexpr float kGoalTime = 3;
constexpr float kCelebrationTime = 3;
constexpr float kWhistleTime = 1;
constexpr float kWalkOffTime = 3;
constexpr float kBreakTime = 2;
// The sides are lined up just before play is announced, so that nobody is seen to jump during play.
constexpr float kLineUpLead = 3 * kTick;

// The assistant in the note, if there is one, is world.provider. The note holds him as const, so
// the rating is written through the world's pointer. Rows count up towards a side's own goal, so
// the test takes in DM and the rows behind it.
void rateGoal(World& world, const GoalNote& goal) {
    goal.scorer->rating += rating::kGoal;
    if (world.provider && goal.assistant) world.provider->rating += rating::kAssist;
    for (Player& player : world.rivalsOf(*goal.scorer).players) {
        if (player.isKeeper) {
            player.rating += rating::kKeeperConcedes;
        } else if (player.orders.row >= eFmtVertical::DM) {
            player.rating += rating::kDefenderConcedes;
        }
    }
}

// Rates one side, so it is called once for each. After a 0-0 nobody gets the win rating, but the
// back rows of both sides get the clean sheet.
void rateResult(Team& team, const Team& rivals) {
    for (Player& player : team.players) {
        if (team.tally.goals > rivals.tally.goals) player.rating += rating::kWin;
        if (rivals.tally.goals == 0 && player.orders.row >= eFmtVertical::DM)
            player.rating += rating::kCleanSheet;
    }
}

}  // namespace

Referee::Referee(World& world) : m_world(world), m_firstToKickOff(world.dice.chance(0.5f) ? 0 : 1) {
    lineUp(m_firstToKickOff);
}

int Referee::clock() const {
    const auto seconds = static_cast<int>(ramp(m_played, 0, kHalfLength) * kClockSecondsPerHalf);
    return seconds + (m_secondHalf ? kClockSecondsPerHalf : 0);
}

void Referee::advance() {
    // Time runs on through goals, whistles and restarts, and stands only before a half and around
    // the break.
    const bool clockStands =
        m_state == BeforeKickOff || m_state == HalfTimeScene || m_state == HalfTime || m_state == GameOver;
    if (!clockStands) m_played += kTick;

    switch (m_state) {
        case BeforeKickOff:
            // The players already stand in place from lineUp. Building the restart afresh starts
            // its countdown now, and the state is PlayIng while the taker still waits.
            if (hasLasted(kLineUpTime)) {
                beginRestart(PlayIng,
                             {Kind::KickOff, m_secondHalf ? 1 - m_firstToKickOff : m_firstToKickOff});
            }
            break;
        case Goal:
        case Celemony: advanceCelebration(); break;
        case Whistle:
        case Offside:
            if (hasLasted(kWhistleTime)) awardKick();
            break;
        case HalfTimeScene:
            if (hasLasted(kWalkOffTime)) changeEnds();
            break;
        case HalfTime:
            if (hasLasted(kBreakTime)) enter(BeforeKickOff);
            break;
        case GameOver: break;
        default: advancePlay();
    }
}

// Entering the current state again changes nothing, so hasLasted goes on counting from the first
// entry.
void Referee::enter(ePlayState state) {
    if (state == m_state) return;
    m_lastState = m_state;
    m_state = state;
    m_stateBegan = m_world.time;
}

bool Referee::hasLasted(float seconds) const {
    return m_world.time - m_stateBegan >= seconds;
}

void Referee::beginRestart(ePlayState state, const SetPiece& setPiece) {
    enter(state);
    m_restart.emplace(m_world, setPiece);
}

void Referee::lineUp(int kickingOff) {
    m_restart.emplace(m_world, SetPiece{Kind::KickOff, kickingOff});
}

void Referee::advancePlay() {
    // Until the ball has been played nothing below runs, so neither the lines nor the end of the
    // half can cut a restart short.
    if (m_restart) {
        if (!m_restart->advance(m_world)) return;
        m_restart.reset();
        enter(PlayIng);
    }
    // A pending call holds up both open play and the line check, so the first call stands until it
    // is dealt with.
    if (!m_world.call) playOn(m_world);
    if (!m_world.call) watchLines();
    if (!hasLasted(kShortestState)) return;

    // Time comes first: a call that does not outlast the half has to be dropped, not announced.
    if (timeIsUp()) {
        endHalf();
    } else if (m_world.call) {
        announce(*m_world.call);
        m_world.call.reset();
    }
}

void Referee::advanceCelebration() {
    // A goal is announced only when no restart is pending, so an empty m_restart here means that
    // the sides are not lined up yet. Entering PlayIng with the restart in place hands the
    // kick-off to advancePlay.
    const int beaten = 1 - m_goal.scorer->team;
    if (m_state == Goal && hasLasted(kGoalTime)) enter(Celemony);
    if (m_state == Goal || !hasLasted(kCelebrationTime - kLineUpLead)) {
        followScorer(m_world, *m_goal.scorer);
    } else if (!m_restart) {
        lineUp(beaten);
    } else if (hasLasted(kCelebrationTime)) {
        enter(PlayIng);
    }
}

// The whole ball has to be over the line. At the touchline it must also not be on its way back in;
// a ball lying still outside is out.
void Referee::watchLines() {
    const Ball& ball = m_world.ball;
    if (std::abs(ball.pos.x) > kGoalLine + kBallRadius) {
        callOverGoalLine();
    } else if (std::abs(ball.pos.z) > kTouchline + kBallRadius && ball.pos.z * ball.vel.z >= 0) {
        const Vec spot{onPitch(ball.pos, 1).x, sign(ball.pos.z) * kTouchline};
        m_world.call = Call{ThrowIn, 1 - m_world.lastToTouch->team, spot};
    }
}

void Referee::callOverGoalLine() {
    const Vec end{sign(m_world.ball.pos.x), sign(m_world.ball.pos.z)};
    // Compared with a sign, so direction has to be exactly 1 or -1. It flips at the break, and the
    // attackers of each end with it.
    const int attackers = m_world.team(0).direction == end.x ? 0 : 1;
    if (m_world.ball.inNet) {
        m_world.call = Call{Goal, attackers};
    } else if (m_world.lastToTouch->team == attackers) {
        m_world.call = Call{GoalKick, 1 - attackers, {end.x * kSixYardLine, end.z * (kPost + 1)}};
    } else {
        m_world.call = Call{Corners, attackers, onPitch({end.x * kGoalLine, end.z * kTouchline}, 0.4f)};
    }
}

void Referee::announce(const Call& call) {
    // Kept because the world's call is cleared right after this, while awardKick needs the team
    // and the spot when the whistle state is over.
    m_announced = call;
    switch (call.state) {
        case Goal: return awardGoal(call.team);
        case ThrowIn: return beginRestart(ThrowIn, {Kind::ThrowIn, call.team, call.spot});
        case GoalKick: return beginRestart(GoalKick, {Kind::GoalKick, call.team, call.spot});
        case GK_Catch: return beginRestart(GK_Catch, {Kind::KeepersHands, call.team, call.spot});
        case Corners:
            ++m_world.team(call.team).tally.corners;
            return beginRestart(Corners, {Kind::Corner, call.team, call.spot});
        default: enter(call.state); easeOff(m_world);
    }
}

/// A goal belongs to the last attacker who touched the ball, whoever it went in off.
void Referee::awardGoal(int team) {
    Team& scorers = m_world.team(team);
    Player& scorer = *scorers.lastToTouch;
    // A goal without a shot by this side, such as an own goal, still adds one to its shots. The
    // shooter is set before bookShotOnTarget, which is handed nothing but the world.
    if (!m_world.shooter || m_world.shooter->team != team) {
        ++scorers.tally.shots;
        m_world.shooter = &scorer;
    }
    bookShotOnTarget(m_world);
    ++scorers.tally.goals;

    const Player* provider = m_world.provider;
    const bool assisted = provider && provider != &scorer && provider->team == team;
    // Tested after the goal is counted: going from 1-3 to 2-3 they hurry back, from 1-2 to 2-2
    // they celebrate.
    const bool chasing = m_secondHalf && scorers.tally.goals < m_world.team(1 - team).tally.goals;
    m_goal = {&scorer, assisted ? provider : nullptr, chasing ? Celebration::HurryBack : Celebration::Joy};
    rateGoal(m_world, m_goal);
    enter(Goal);
    beginCelebration(m_world, scorer, m_goal.celebration);
}

void Referee::awardKick() {
    Team& team = m_world.team(m_announced.team);
    // Only a Whistle can become a penalty; offside in the box stays an indirect free kick. view
    // works both ways: it takes the spot into the side's view here, and the penalty spot back onto
    // the pitch below.
    if (m_state == Whistle && inTheirBox(team.view(m_announced.spot))) {
        ++team.tally.penalties;
        return beginRestart(PenaltyKick, {Kind::Penalty, team.index, team.view(kPenaltySpot)});
    }
    ++team.tally.freeKicks;
    const Vec spot = onPitch(m_announced.spot, 1);
    if (m_state == Offside) return beginRestart(IndirectFreeKick, {Kind::IndirectFreeKick, team.index, spot});
    beginRestart(FreeKick, {Kind::FreeKick, team.index, spot});
}

/// An attack in the final third is allowed to finish, and a goal or a penalty always counts.
bool Referee::timeIsUp() const {
    // In engine seconds, a corner is still given before 189.5, an attack may run to 193 and a shot
    // to 207. Any call other than a goal, a penalty or such a corner ends the half.
    if (m_played < kHalfLength) return false;
    if (const auto& call = m_world.call) {
        const bool penalty = call->state == Whistle && inTheirBox(m_world.team(call->team).view(call->spot));
        const bool lastCorner = call->state == Corners && m_played < kHalfLength + kLongestAddedTime / 2;
        return call->state != Goal && !penalty && !lastCorner;
    }
    if (m_world.flight.kick.kind == KickKind::Shot && m_played < kHalfLength + 3 * kLongestAddedTime)
        return false;
    const bool attacking = m_world.team(m_world.possession).view(m_world.ball.pos).x > kFinalThird;
    return !attacking || m_played > kHalfLength + kLongestAddedTime;
}

void Referee::endHalf() {
    // A call left over would hold up open play in the next half.
    m_world.call.reset();
    walkOff(m_world);
    enter(m_secondHalf ? GameOver : HalfTimeScene);
    if (!m_secondHalf) return;
    rateResult(m_world.team(0), m_world.team(1));
    rateResult(m_world.team(1), m_world.team(0));
}

void Referee::changeEnds() {
    constexpr float kRecovered = 0.4f;
    for (Team& team : m_world.teams) {
        // Directions flip before lineUp, which places both sides by them. Energy regains 40% of
        // what is missing, so 0.5 becomes 0.7.
        team.direction = -team.direction;
        for (Player& player : team.players) player.energy = mix(player.energy, 1, kRecovered);
    }
    m_secondHalf = true;
    m_played = 0;
    enter(HalfTime);
    lineUp(1 - m_firstToKickOff);
}

}  // namespace ozm::starvane
