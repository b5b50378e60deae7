/*
 * Copies the engine's record of a player into animator parameters at each step, then has the
 * figure controller move the figure by them. The shared measurements come first, then either the
 * movement or the action branch, then the checks on a held ball, and the controller's step last.
 * Events that the animations send back take or free the ball and end actions. The distance to the
 * ball, refreshed early in the step, decides whether hands may close on it or must let go.
 */
#include "live/broadcast/players/OzmLiveAnimCtrl.hpp"

#include <array>

#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/players/OzmLiveBall.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "platform/base/Enum.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

// The index picked in `varyIdle` chooses the stay here and is also the goal of "Random": index 1
// lasts 4.6 seconds and draws the parameter towards 1.
constexpr std::array kIdleSeconds{3.6f, 4.6f, 3.3f, 4.3f};
constexpr float kCatchDistance = 2;
constexpr float kLostDistance = 3;
constexpr float kFeintDistance = 0.5f;
constexpr float kLookWeightPerMetre = 0.05f;

// Relies on the goalkeeper's holding states lying next to one another in the enum.
bool isKeeperHolding(ePlayState state) {
    return state >= ePlayState::GK_Catch_Short && state <= ePlayState::GK_Catch_Long;
}

}  // namespace

OzmLiveAnimCtrl::OzmLiveAnimCtrl(OzmLivePlayer& player, FigureController& controller)
    : m_kPlayer(player), m_controller(controller), m_kAnimator(controller.animator()) {
    on("OnEventCatchBallStart", &OzmLiveAnimCtrl::holdBall);
    on("OnEventThrowingReady", &OzmLiveAnimCtrl::holdBall);
    on("OnEventCatchBallEnd", &OzmLiveAnimCtrl::releaseBall);
    on("OnEventThrowingStart", &OzmLiveAnimCtrl::releaseBall);
    on("OnEventThrowingEnd", &OzmLiveAnimCtrl::endEvent);
    on("OnEventKickEnd", &OzmLiveAnimCtrl::endEvent);
}

void OzmLiveAnimCtrl::drive(const sPlayerData& data) {
    // Must run first: the branches and the checks below use the distance it measures.
    driveCommon(data);
    data.eAnimState == eAnimStateType::NOTTING ? driveMovement(data) : driveAction(data);
    const bool mayHold =
        isKeeperHolding(m_kPlayer.state().m_eCurPlayMode) || data.eAnimState == eAnimStateType::GK_CATCH;
    if (!mayHold && m_kAnimator.getBool("IsCatchBall")) {
        releaseBall();
        m_kAnimator.setBool("IsCatchBall", false);
    }
    // A catch can fail after it has begun, and the ball must then be seen to go on.
    if (m_fDistOfBall > kLostDistance) releaseBall();
    look();
}

void OzmLiveAnimCtrl::driveCommon(const sPlayerData& data) {
    const OzmLiveState& state = m_kPlayer.state();
    if (state.m_bHalfTime || state.m_bEndMatch) endEvent();
    const float speed = glm::length(toVec3(data.kVal));
    smooth("Speed", speed, speed > m_kAnimator.getFloat("Speed") ? 5 : 7);
    m_kAnimator.setInteger("AnimStateType", toInt(data.eAnimState));
    m_kAnimator.setInteger("AnimMoveType", toInt(data.eAnimMove));
    m_kAnimator.setBool("Cheering", data.eAiStrategy == eAIStrategy::celemony && !state.m_bEndMatch);
    // Measured to the engine's ball, not the drawn one: a held ball is drawn in the hands, so its
    // distance would stay small and a failed catch would go unnoticed.
    m_fDistOfBall = glm::distance(object().position, toVec3(state.m_Ball->m_pData.kPos));
    m_kAnimator.setFloat("m_fDistOfBall", m_fDistOfBall);
    // Frees the rotation only on the step when the state changes. An action that needs the lock
    // takes it again in `driveAction`, which runs later in the same step.
    if (std::exchange(m_prevState, data.eAnimState) != data.eAnimState) m_kPlayer.ReleaseRotation();
    varyIdle();
}

void OzmLiveAnimCtrl::varyIdle() {
    if (scene().time() > m_nextBreak) {
        m_idleIndex = scene().random().range(0, static_cast<int>(kIdleSeconds.size()));
        m_nextBreak = scene().time() + kIdleSeconds[m_idleIndex];
    }
    smooth("Random", m_idleIndex);
}

void OzmLiveAnimCtrl::driveMovement(const sPlayerData& data) {
    using enum eAnimMoveType;
    // Returns before anything is set, so direction, move type and tension keep their last values.
    if (data.eAnimMove == IDLE_DEFENCE) return;
    smooth("DirMove", data.fAnimMoveParam1);
    if (data.eAnimMove == GK_IDLE_DANGER || data.eAnimMove == GK_IDLE_BALL) {
        smooth("Height", data.fAnimMoveParam2);
        return catchIfNear();
    }
    // Integer division groups the engine's codes by thousands: 3000 to 3999 all give 3.
    smooth("Move_Type", toInt(data.eAnimMove) / 1000);
    smooth("Tense", data.eAiStrategy == eAIStrategy::GK_Tense || data.eAiStrategy == eAIStrategy::GK_Tense_2);
    if (data.eAnimMove != MOVE_DRIBBLE) {
        m_kAnimator.resetTrigger("DribbleTrigger");
    } else if (m_kPlayer.m_iIndex == m_kPlayer.state().m_State.iBallPlayer &&
               m_kPlayer.m_ePosition >= eOzmPosition::MF &&
               glm::distance(object().position, toVec3(data.kTargetPos)) < kFeintDistance) {
        m_kAnimator.setTrigger("DribbleTrigger");
    }
    driveCelebration();
}

void OzmLiveAnimCtrl::driveCelebration() {
    if (m_kPlayer.state().m_eCurPlayMode != ePlayState::Celemony)
        return m_kAnimator.resetTrigger("Trigger_Celemony");
    const float speed = m_kAnimator.getFloat("Speed");
    const int type = speed < 0.1f ? 0 : speed < 2 ? 1 : 2;
    m_kAnimator.setInteger("CelemonyType", type);
    if (type == 0) m_kAnimator.resetTrigger("Trigger_Celemony");
}

void OzmLiveAnimCtrl::driveAction(const sPlayerData& data) {
    using enum eAnimStateType;
    // What the two numbers mean depends on the state: the first is a kick code, a height, a
    // throw's start or a direction, the second a foot or, for a goalkeeper's action, a height.
    const float first = data.fAnimStateParam1;
    const float second = data.fAnimStateParam2;
    m_kAnimator.setFloat("ActionClock", data.iAnimParamEx / 1000.0f);
    m_kAnimator.setFloat("ActionDetail", second);
    switch (data.eAnimState) {
        case KICK:
            m_kAnimator.setInteger("Kick_Type", kickType(static_cast<eAnimKick>(static_cast<int>(first)),
                                                         m_kPlayer.m_ePosition == eOzmPosition::GK,
                                                         m_kPlayer.state().m_eCurPlayMode));
            m_kAnimator.setFloat("Kick_FootType", second);
            break;
        case TRAPPING:
            m_kAnimator.setFloat("Height", first);
            m_kAnimator.setFloat("Kick_FootType", second);
            break;
        case THROW:
            m_kAnimator.resetTrigger("Trigger_EndEvent");
            m_kAnimator.setFloat("IsThrowingStart", first);
            break;
        case HEADING: m_kPlayer.LockRotation(); [[fallthrough]];
        case TACKLE: m_kAnimator.setFloat("DirEvent", first); break;
        case GK_CATCH:
        case GK_CATCH_MOVE: catchIfNear(); [[fallthrough]];
        case GK_PUNCH:
        case GK_TACKLE:
            m_kAnimator.setFloat("DirEvent", first);
            m_kAnimator.setFloat("Height", second);
            m_kPlayer.LockRotation();
            break;
        default: break;
    }
}

// The goalkeeper's restarts and holds win over the kick code, and codes not listed give 1. In
// GoalKick he gets 2 even for INSIDEPASS01, for which an outfield player gets 5.
int OzmLiveAnimCtrl::kickType(eAnimKick code, bool goalkeeper, ePlayState state) {
    if (goalkeeper && state == ePlayState::ShortGoalKick) return 4;
    if (goalkeeper && state == ePlayState::GoalKick) return 2;
    if (goalkeeper && state == ePlayState::LongGoalKick) return 1;
    if (goalkeeper && isKeeperHolding(state)) return 1000;

    using enum eAnimKick;
    switch (code) {
        case TOEKICK01: return 2;
        case OUTSIDEKICK01:
        case OUTSIDEKICK02:
        case OUTSIDEPASS01:
        case OUTSIDEPASS02: return 3;
        case INSIDEKICK01:
        case INSIDEKICK02: return 4;
        case INSIDEPASS01:
        case INSIDEPASS02:
        case KICKOFF2: return 5;
        case INTERCEPT: return 7;
        case INFRONTKICK01:
        case INFRONTKICK02: return 8;
        case SETPIECEKICK_SLOW: return 200;
        case KICKOFF1:
        case SETPIECEKICK_NORMAL: return 201;
        case SETPIECEKICK_FAST: return 202;
        default: return 1;
    }
}

void OzmLiveAnimCtrl::look() {
    const OzmLiveState& state = m_kPlayer.state();
    const bool watching = !state.m_bEndMatch && state.m_eCurPlayMode != ePlayState::Celemony;
    if (watching)
        m_lookWeight = approach(m_lookWeight, m_fDistOfBall * kLookWeightPerMetre, scene().deltaTime());
    // The step runs even when he does not watch, since it also moves the figure; only the weight
    // passed is 0. `m_lookWeight` is kept, so watching resumes from it.
    m_controller.step(toVec3(state.m_Ball->m_pData.kPos), watching ? m_lookWeight : 0);
}

void OzmLiveAnimCtrl::smooth(std::string_view parameter, float goal, float rate) {
    // Starts from the animator's own value, so a parameter set directly, such as "Height" in an
    // action, is eased from there when movement takes over.
    m_kAnimator.setFloat(parameter,
                         approach(m_kAnimator.getFloat(parameter), goal, scene().deltaTime() * rate));
}

void OzmLiveAnimCtrl::endEvent() {
    for (const char* parameter : {"IsThrowingStart", "Tense", "DirEvent"}) m_kAnimator.setFloat(parameter, 0);
    m_kPlayer.ReleasePosition();
    m_kPlayer.ReleaseRotation();
    m_kAnimator.setTrigger("Trigger_EndEvent");
    m_kAnimator.resetTrigger("Trigger_Celemony");
    releaseBall();
}

void OzmLiveAnimCtrl::catchIfNear() {
    if (m_fDistOfBall >= kCatchDistance) return;
    m_kAnimator.setBool("IsCatchBall", true);
    holdBall();
}

void OzmLiveAnimCtrl::holdBall() {
    // His hands may close on nothing: someone else got to the ball first, and it is already on its way.
    if (m_fDistOfBall > kLostDistance) return;
    m_kPlayer.state().m_Ball->SetForcePosition(&m_kPlayer);
}

void OzmLiveAnimCtrl::releaseBall() {
    OzmLiveBall& ball = *m_kPlayer.state().m_Ball;
    // Each player on the pitch may call this at every step because the ball is far off. Without
    // the check, a distant player would take it out of the goalkeeper's hands.
    if (ball.holder() == &m_kPlayer) ball.SetForcePosition(nullptr);
}

}  // namespace ozm
