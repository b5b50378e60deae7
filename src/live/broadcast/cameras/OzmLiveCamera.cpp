#include "live/broadcast/cameras/OzmLiveCamera.hpp"

#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/OzmHUDDisplay.hpp"
#include "live/broadcast/players/OzmLiveBall.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"

namespace ozm {
namespace {

/// How much of the ball's place along and across the pitch the guide point takes on.
constexpr float kGuideAlong = 0.2f;
constexpr float kGuideAcross = 0.3f;
constexpr Vec3 kGuideOffset{0, 12, 24};

/// Until the clock has passed this minute, GameOver is only what the state was before its first read.
constexpr int kEarliestEnd = 5;

}  // namespace

OzmLiveCamera::OzmLiveCamera(OzmLiveState& state, eLiveCamMode mode, three::Camera& camera)
    : OzmLiveObject(state), m_eMode(mode), m_curCamera(camera), m_camera(camera) {}

void OzmLiveCamera::InitCamera() {
    m_curCamera = m_camera;
    if (m_tweenCam) m_tweenCam->StopSelected();
}

void OzmLiveCamera::UpdateCamera() {
    const Vec3 ball = state().m_Ball->GetPosition();
    if (m_eMode == eLiveCamMode::Dynamic1) follow(ball);
    if (m_eMode == eLiveCamMode::Static1) slide(ball);
    ProcessMountingCams();
}

void OzmLiveCamera::follow(Vec3 ball) {
    m_trmCamPos->position = ball * Vec3{kGuideAlong, 1, kGuideAcross} + kGuideOffset;
    const Vec3 guide = worldPosition(*m_trmCamPos);
    const float nearness = std::clamp(0.03f * ball.z, -0.5f, 1.0f);
    const Vec3 target{std::clamp(guide.x, -m_limitBound, m_limitBound),
                      guide.y - ball.y - nearness * m_limitHeight,
                      std::clamp(guide.z, 0.0f, 2 * m_limitBound) - nearness * m_limitForward};
    const float haste = std::max(kGuideAcross * ball.z, 1.0f);

    SceneObject& camera = object();
    camera.position = approach(camera.position, target, scene().deltaTime() * smooth * haste);
    const float pitch = std::clamp(35 - kGuideAcross * ball.z, 10.0f, 33.0f) - ball.y;
    camera.rotation = {pitch, 90 + ContAngle({1, 0, 0}, ball - camera.position), 0};
}

void OzmLiveCamera::slide(Vec3 ball) {
    m_trmCamPos->position.x = kGuideAlong * ball.x;
    const float target = std::clamp(worldPosition(*m_trmCamPos).x, -m_limitBound, m_limitBound);
    object().position.x = approach(object().position.x, target, scene().deltaTime() * smooth);
}

float OzmLiveCamera::ContAngle(Vec3 fwd, Vec3 targetDir) {
    return std::clamp(degreesBetween(fwd, targetDir), 50.0f, 130.0f);
}

void OzmLiveCamera::ProcessMountingCams() {
    if (!m_tweenCam) return;
    const bool dynamic = m_eMode == eLiveCamMode::Dynamic1;
    const ePlayState now = state().m_eCurPlayMode;
    if (now == ePlayState::BeforeKickOff || now == ePlayState::HalfTime) {
        dynamic ? fly(eTweenCameraworks::Intro) : StopMountingCams();
    } else if (now == ePlayState::Celemony) {
        if (state().m_State.iCelemonyType == 0) showCloseUp();
    } else if (now == ePlayState::GoalKick) {
        const bool homeEnd = worldPosition(*m_trmCamPos).x > 0;
        if (dynamic) fly(homeEnd ? eTweenCameraworks::Home_GoalKick : eTweenCameraworks::Away_GoalKick);
    } else if (now == ePlayState::GameOver && state().m_State.iMin > kEarliestEnd) {
        fly(eTweenCameraworks::Around);
    } else {
        state().controls.m_bEnableMatch ? StopMountingCams() : fly(eTweenCameraworks::Init);
    }
}

void OzmLiveCamera::fly(eTweenCameraworks path) {
    endCloseUp();
    // A flight takes off from this camera, so that the picture does not jump.
    if (!m_tweenCam->selected()) m_tweenCam->actor->position = object().position;
    m_tweenCam->StartSelected(path);
    m_curCamera = m_tweenCam->actor->get<three::Camera>();
}

void OzmLiveCamera::showCloseUp() {
    m_lastPlayer = state().modelOf(state().m_State.mainPlayerIndex);
    if (!m_lastPlayer) return;
    m_curCamera = m_lastPlayer->celebrateInCloseUp();
    // The tags of the players behind him would hang in front of his face.
    state().m_hudRoot->setTagsClear(true);
}

void OzmLiveCamera::endCloseUp() {
    if (!m_lastPlayer) return;
    m_lastPlayer->hideCloseUp();
    state().m_hudRoot->setTagsClear(false);
    m_lastPlayer = {};
}

void OzmLiveCamera::StopMountingCams() {
    endCloseUp();
    InitCamera();
}

}  // namespace ozm
