/*
 * Plays one looping clip at a time, picked from the engine's move type and a smoothed speed.
 * Actions have no clip here, so the figure idles through them, as it does when almost still.
 */
#include "live/broadcast/players/OzmLiveAnimation.hpp"

#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "platform/base/Enum.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

OzmLiveAnimation::OzmLiveAnimation(OzmLiveState& state, FigureController& controller)
    : OzmLiveObject(state), m_controller(controller) {
    for (const MovementClip& clip : FigureController::clips()) {
        if (clip.name == "IDLE") m_idle = clip;
        // The values of `eAnimKindMove` index this list in `drive`, so a clip added or moved in
        // the figure's list needs the same change in the enum.
        if (clip.name.starts_with("MOVE")) m_move.push_back(clip);
    }
}

void OzmLiveAnimation::drive(const sPlayerData& data) {
    const bool resting = state().m_bHalfTime || state().m_bEndMatch;
    const float speed = state().m_bEndMatch ? 0 : glm::length(toVec3(data.kVal));
    m_moveSpeed = approach(m_moveSpeed, speed, scene().deltaTime() * (speed > m_moveSpeed ? 5 : 7));

    const bool acting = !resting && data.eAnimState != eAnimStateType::NOTTING;
    // At half-time the move counts as IDLE but the speed still counts, so a player on his way
    // walks or runs forward. After the end the speed sinks until he idles.
    const auto clip = clipFor(resting ? eAnimMoveType::IDLE : data.eAnimMove, m_moveSpeed);
    m_controller.crossFade(clip && !acting ? m_move[toInt(*clip)] : m_idle);
}

std::optional<OzmLiveAnimation::eAnimKindMove> OzmLiveAnimation::clipFor(eAnimMoveType move, float speed) {
    using enum eAnimKindMove;
    if (speed <= 0.1f) return std::nullopt;
    const bool slow = speed <= 1.1f;
    switch (move) {
        case eAnimMoveType::IDLE:
        case eAnimMoveType::IDLE_DEFENCE:
        case eAnimMoveType::GK_IDLE:
            // A speed of 3.0 gives RunNormal here, but DribbleSlow for a dribbler.
            return slow ? WalkFront : speed <= 2.5f ? RunSlow : speed <= 4.36f ? RunNormal : RunFast;
        case eAnimMoveType::MOVE_DRIBBLE:
            return slow ? WalkFront : speed <= 3.9f ? DribbleSlow : speed <= 5 ? DribbleNormal : DribbleFast;
        case eAnimMoveType::MOVE_SIDE: return slow ? WalkSide : RunSide;
        case eAnimMoveType::MOVE_BACK: return slow ? WalkBack : RunBack;
        default: return std::nullopt;
    }
}

}  // namespace ozm
