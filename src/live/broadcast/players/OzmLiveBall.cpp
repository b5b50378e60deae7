/*
 * Places the ball at each step where the engine reports it or, while a player holds it, at his
 * hand. The engine's own position stays in `m_pData` either way, and the minimap and the
 * developer's marker use that one. The holder is set and cleared from outside, and forgotten when
 * the object is enabled.
 */
#include "live/broadcast/players/OzmLiveBall.hpp"

#include "foundation/OzmDataManager.hpp"
#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"
#include "live/broadcast/players/BallModel.hpp"
#include "live/broadcast/players/Marker.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "platform/render/three/StepSmoother.hpp"

namespace ozm {
namespace {

constexpr float kMarkerRadius = 0.5f;

}  // namespace

OzmLiveBall::OzmLiveBall(OzmLiveState& state) : OzmLiveObject(state) {
    object().add<three::StepSmoother>();
    m_model3D->add<BallModel>();
    addMarker(*m_model2D, kMarkerRadius);
    addMarker(*m_kModel_Debug, kMarkerRadius / 4).material.tint = Color::rgb(0xFF5A6E);
}

void OzmLiveBall::onEnable() {
    m_BallVal = {};
    m_ballHasPlayer = {};
    m_kModel_Debug->setActive(OzmDataManager::inst().Build_IsDevelopMode);
}

void OzmLiveBall::UpdateBall() {
    OzmLiveMarshalling::Interface_GetBallData(m_pData);
    const Vec3 reported = toVec3(m_pData.kPos);
    Vec3& position = object().position;
    position = m_ballHasPlayer ? m_ballHasPlayer->handPoint() : reported;
    // Comes after the choice above, so even a held ball is set down at half-time and after the
    // end.
    if (state().m_bEndMatch || state().m_bHalfTime) position.y = starvane::kBallRadius;

    // Adds the velocity once a step, without the step's length, so the spin depends on how many
    // steps run.
    m_BallVal += toVec3(m_pData.kVal);
    m_model3D->rotation = m_BallVal;
    // Seen from above, a ball shows its height by its size.
    m_model2D->scale = Vec3((reported.y + 1) * 0.25f + 1);
    // The marker is a child of the ball, so it takes an offset, which is zero while the ball is
    // drawn where the engine has it.
    m_kModel_Debug->position = reported - position;
    if (const auto& minimap = state().controls.mMinimap) minimap->SetBallPos(reported);
}

void OzmLiveBall::SetForcePosition(OzmLivePlayer* player) {
    m_ballHasPlayer = player;
}

OzmLivePlayer* OzmLiveBall::holder() const {
    return m_ballHasPlayer;
}

void OzmLiveBall::SetView(eLiveCamMode eCamMode) {
    m_model2D->setActive(eCamMode == eLiveCamMode::Top);
    m_model3D->setActive(eCamMode != eLiveCamMode::Top);
}

}  // namespace ozm
