/*
 * Turns a model's movement and its animator parameters into the motion record that poses the
 * figure. Each `step` advances the clock, measures the ground covered, then settles the stance,
 * the celebration and the current action. Actions are asked for through parameters, and `act`
 * compares the request with the last one to blend between them and to send the kick, throw and
 * catch events. `crossFade` is the other way in, for playing a named clip without match movement.
 * Both advance the clock themselves, so a frame should use one or the other.
 */
#include "live/broadcast/players/FigureController.hpp"

#include <cmath>

#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/figure/Gait.hpp"
#include "platform/scene/Scene.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {
namespace {

using figure::Action;
using figure::ActionKind;

/// Anything faster was put down somewhere else, and did not run there.
constexpr float kFastestRun = 14;
constexpr float kStandingPace = 0.5f;
/// Shares a second by which stances and actions come and go.
constexpr float kStanceRate = 7;
constexpr float kActionInRate = 16;
constexpr float kActionOutRate = 5;

// Velocities are sideways and forward, so a negative second number walks or runs backwards. The
// last value marks clips with the ball at the feet.
constexpr MovementClip kClips[]{
    {"IDLE"},
    {"MOVE_WalkFront", {0, 1}},
    {"MOVE_WalkBack", {0, -1}},
    {"MOVE_WalkSide", {1, 0}},
    {"MOVE_RunSlow", {0, 2.2f}},
    {"MOVE_RunNormal", {0, 3.6f}},
    {"MOVE_RunFast", {0, 6.5f}},
    {"MOVE_RunBack", {0, -2.5f}},
    {"MOVE_RunSide", {2.5f, 0}},
    {"MOVE_DribbleSlow", {0, 3}, true},
    {"MOVE_DribbleNormal", {0, 4.5f}, true},
    {"MOVE_DribbleFast", {0, 6}, true},
};

ActionKind kickOf(int kickType, bool goalkeeper) {
    switch (kickType) {
        // The same kick number means a loft for a goalkeeper and a poke for anyone else.
        case 2: return goalkeeper ? ActionKind::Loft : ActionKind::Poke;
        case 3: return ActionKind::Flick;
        case 4:
        case 201: return ActionKind::Placed;
        case 5:
        case 200: return ActionKind::SideFoot;
        case 7: return ActionKind::Block;
        case 8: return ActionKind::Loft;
        case 1000: return ActionKind::Punt;
        default: return ActionKind::Drive;
    }
}

bool isKick(ActionKind kind) {
    // Relies on the order of the enumerators: what lies between Drive and Punt counts as a kick
    // and gets `OnEventKickEnd`.
    return kind >= ActionKind::Drive && kind <= ActionKind::Punt;
}

}  // namespace

FigureController::FigureController(figure::Figure& figure)
    : m_figure(figure),
      m_animator(object().add<Animator>(std::initializer_list<std::string_view>{
          "AnimStateType",   "AnimMoveType", "Speed",         "Random",         "Tense",
          "Height",          "DirEvent",     "ActionClock",   "ActionDetail",   "Cheering",
          "Move_Type",       "DirMove",      "Kick_Type",     "Kick_FootType",  "IsCatchBall",
          "IsThrowingStart", "CelemonyType", "m_fDistOfBall", "DribbleTrigger", "Trigger_Celemony",
          "Trigger_EndEvent"})),
      m_motion(figure.motion) {
    m_motion.time = scene().random().range(0.0f, 10.0f);  // so that no two breathe in time
}

void FigureController::step(Vec3 ball, float lookWeight) {
    const float seconds = advanceClock();
    // A stopped clock ends the step here, which also keeps the divisions by `seconds` below from
    // dividing by zero.
    if (seconds <= 0) return;
    // The ball is turned into the figure's own space once, and `act` uses the same point as the
    // place of contact.
    m_motion.lookPoint = toFigure(ball - object().position);
    m_motion.looking = approach(m_motion.looking, std::min(lookWeight, 1.0f), seconds * kStanceRate);
    // Runs before `celebrate`, which judges by the new velocity whether he has come to a stop.
    followGround(seconds);
    takeStance(seconds);
    celebrate(seconds);
    act(m_motion.lookPoint, seconds);
}

std::span<const MovementClip> FigureController::clips() {
    return kClips;
}

void FigureController::crossFade(const MovementClip& clip) {
    const float share = advanceClock() * kStanceRate;
    m_motion.velocity = approach(m_motion.velocity, clip.velocity, share);
    m_motion.dribbling = approach(m_motion.dribbling, clip.dribbling ? 1.0f : 0.0f, share);
    // Actions are dropped at once instead of fading, so the clip shows alone.
    m_motion.actionShare = m_motion.previousShare = 0;
}

float FigureController::advanceClock() {
    // The animator's speed scales the whole motion, and the figure is told the same step length.
    const float seconds = m_figure->stepLength = scene().deltaTime() * m_animator->speed;
    m_motion.time += seconds;
    // The phase is the place within one stride and wraps at 1: 0.9 plus 0.3 gives 0.2. It uses the
    // velocity from before this step, since the ground has not been measured yet.
    m_motion.phase = std::fmod(m_motion.phase + seconds * figure::Gait(m_motion.velocity).cadence(), 1.0f);
    return seconds;
}

Vec3 FigureController::toFigure(Vec3 worldOffset) const {
    const float heading = glm::radians(object().rotation.y);
    // Undoes the heading and then the scale, so an offset 4 units ahead of a figure scaled by 2
    // becomes 2 units along its own forward axis.
    return glm::angleAxis(-heading, Vec3{0, 1, 0}) * worldOffset / m_figure->object().scale;
}

/// The stride goes by how far the model really moved, since any other pace would make its feet skate.
void FigureController::followGround(float seconds) {
    // The exchange stores the new position even when the speed test below gives up, so after a
    // jump the next step measures from the new place.
    const Vec3 moved = toFigure(object().position - std::exchange(m_lastPosition, object().position));
    const float turned =
        std::remainder(object().rotation.y - std::exchange(m_lastHeading, object().rotation.y), 360.0f);
    Vec2 velocity = Vec2{moved.x, moved.z} / seconds;
    const float speed = glm::length(velocity);
    // Keeps the former velocity, so being put down elsewhere does not show as a burst of running.
    if (speed > kFastestRun) return;

    // He shuffles when he turns on the spot.
    velocity.x += std::clamp(turned / seconds / 400, -0.5f, 0.5f) * figure::ramp(speed, 1, 0);
    m_motion.velocity = approach(m_motion.velocity, velocity, seconds * 18);
}

void FigureController::takeStance(float seconds) {
    using enum eAnimMoveType;
    const auto move = static_cast<eAnimMoveType>(m_animator->getInteger("AnimMoveType"));
    const auto settle = [&](float& share, float goal) {
        share = approach(share, goal, seconds * kStanceRate);
    };
    const float alert = move == IDLE_DEFENCE ? 1 : move == MOVE_SIDE || move == MOVE_BACK ? 0.3f : 0;
    // An idle goalkeeper crouches by how tense he is; everyone else goes by the fixed values
    // above.
    settle(m_motion.crouching, move == GK_IDLE ? m_animator->getFloat("Tense") : alert);
    settle(m_motion.dribbling, move == MOVE_DRIBBLE);
    settle(m_motion.holdingBall, move == GK_IDLE_BALL || move == GK_IDLE_DANGER);
    m_motion.idleVariation = approach(m_motion.idleVariation, m_animator->getFloat("Random"), seconds * 2);

    m_motion.feint = std::max(m_motion.feint - seconds, 0.0f);
    // The trigger is taken before the feint is tested, so one that arrives during a feint is used
    // up and does not start another afterwards.
    if (m_animator->takeTrigger("DribbleTrigger") && m_motion.feint == 0)
        m_motion.feint = figure::kFeintSeconds;
}

void FigureController::celebrate(float seconds) {
    const float share = seconds * kStanceRate;
    const bool cheering = m_animator->getBool("Cheering");
    // Once triggered, the scorer's own celebration lasts for as long as he cheers. The others join in
    // when they have come to a stop.
    m_isScorer = m_animator->takeTrigger("Trigger_Celemony") || (cheering && m_isScorer);
    const bool onTheSpot = cheering && glm::length(m_motion.velocity) < kStandingPace;
    // The scorer's own kind applies only while he moves. Once slower than `kStandingPace` he eases
    // to kind 0, which the others use throughout.
    const float kind = m_isScorer && !onTheSpot ? m_animator->getFloat("CelemonyType") : 0;
    m_motion.celebrating = approach(m_motion.celebrating, m_isScorer || onTheSpot ? 1.0f : 0.0f, share);
    m_motion.cheering = approach(m_motion.cheering, cheering ? 1.0f : 0.0f, share);
    m_motion.celebration = approach(m_motion.celebration, kind, share);
}

Action FigureController::askedAction() const {
    const Animator& asked = *m_animator;
    const auto state = static_cast<eAnimStateType>(asked.getInteger("AnimStateType"));
    if (state == eAnimStateType::NOTTING) return {};

    Action action{.time = asked.getFloat("ActionClock"),
                  .direction = asked.getFloat("DirEvent"),
                  .height = asked.getFloat("Height")};
    switch (state) {
        case eAnimStateType::KICK:
            action.kind = kickOf(asked.getInteger("Kick_Type"), m_figure->appearance().goalkeeper);
            action.leftFooted = asked.getBool("Kick_FootType");
            break;
        case eAnimStateType::TRAPPING:
            action.kind = ActionKind::Trap;
            action.leftFooted = asked.getBool("Kick_FootType");
            break;
        case eAnimStateType::HEADING:
            action.kind = ActionKind::Header;
            // For a header the detail parameter replaces the height read above; for a tackle the
            // same parameter is read as a flag that chooses the slide.
            action.height = asked.getFloat("ActionDetail");
            break;
        case eAnimStateType::TACKLE:
            action.kind = asked.getBool("ActionDetail") ? ActionKind::Slide : ActionKind::Tackle;
            break;
        case eAnimStateType::THROW: action.kind = ActionKind::Throw; break;
        case eAnimStateType::GK_PUNCH:
        case eAnimStateType::GK_CATCH_MOVE: action.kind = ActionKind::Dive; break;
        case eAnimStateType::GK_CATCH: action.kind = ActionKind::Catch; break;
        case eAnimStateType::GK_TACKLE: action.kind = ActionKind::Smother; break;
        case eAnimStateType::GK_GOAL: action.kind = ActionKind::Despair; break;
        // Any other state keeps the default kind but still carries the clock, direction and
        // height.
        default: break;
    }
    return action;
}

void FigureController::act(Vec3 ball, float seconds) {
    constexpr float kClockCorrection = 0.15f;
    Action now = askedAction();
    Action before = m_motion.action;
    const bool ended = m_animator->takeTrigger("Trigger_EndEvent") && now.kind == ActionKind::None;
    // Tells a new action of the same kind from a small correction of the clock: going from 0.60
    // back to 0.50 carries on, while 0.60 back to 0.05 starts again.
    const bool repeated = before.time > 0 && now.time < before.time - kClockCorrection;
    if (now.kind != before.kind || repeated || ended) {
        // An empty action does not replace `previous`, so one that is still fading out goes on
        // doing so.
        if (before.kind != ActionKind::None) {
            m_motion.previous = before;
            m_motion.previousShare = m_motion.actionShare;
        }
        m_motion.actionShare = 0;
        // Closes the old action before the new one opens, so a repeated throw sends its end and
        // then its ready event. Afterwards `before` has no kind, and the second call cannot send
        // the end twice.
        sendEvents(before, {});
        // The negative time means not yet at the ball, so an action first seen at or after contact
        // still sends its start event.
        before = {.time = -1, .ball = ball};
    }
    // The ball is read a step before the players, so the first record after the contact still has it there.
    now.ball = before.time < 0 ? ball : before.ball;
    sendEvents(before, now);

    m_motion.action = now;
    m_motion.actionShare = std::min(m_motion.actionShare + seconds * kActionInRate, 1.0f);
    // The old action's clock runs on, so it keeps moving while it fades over a fifth of a second;
    // the new one is full after a sixteenth.
    m_motion.previous.time += seconds;
    m_motion.previousShare = std::max(m_motion.previousShare - seconds * kActionOutRate, 0.0f);
}

void FigureController::sendEvents(const Action& before, const Action& now) {
    // A change to no action counts as well, which is how the end events fire when nothing follows.
    const bool begins = before.kind != now.kind;
    // Time zero is the contact, so this holds just once as the clock passes from negative to zero
    // or later.
    const bool meetsBall = before.time < 0 && now.time >= 0;
    if (begins && before.kind == ActionKind::Throw) object().send("OnEventThrowingEnd");
    if (begins && isKick(before.kind)) object().send("OnEventKickEnd");
    if (begins && now.kind == ActionKind::Punt) object().send("OnEventCatchBallEnd");
    if (begins && now.kind == ActionKind::Throw) object().send("OnEventThrowingReady");
    if (meetsBall && now.kind == ActionKind::Throw) object().send("OnEventThrowingStart");
    if (meetsBall && now.kind == ActionKind::Catch) object().send("OnEventCatchBallStart");
}

}  // namespace ozm
