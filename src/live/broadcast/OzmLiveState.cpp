/*
 * Builds the scene of a match and keeps it in step with the engine. Each frame update() copies the
 * engine's game state into m_State, notes whether the play state has changed, and starts the
 * sounds that belong to the change. Cameras, ball view, player views and stadium all follow one
 * saved option, the camera mode, which SetCurCamera() changes. With no engine match running, the
 * state is left as last read and the crowd is silent.
 */
#include "live/broadcast/OzmLiveState.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "live/broadcast/cameras/CameraRigs.hpp"
#include "live/broadcast/figure/Figure.hpp"
#include "live/broadcast/overlay/BroadcastScreen.hpp"
#include "live/broadcast/players/OzmLiveBall.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "live/broadcast/stadium/Boards.hpp"
#include "live/broadcast/stadium/Goals.hpp"
#include "live/broadcast/stadium/Pitch.hpp"
#include "live/broadcast/stadium/Stands.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "platform/base/Enum.hpp"

namespace ozm {
namespace {

using enum eOzmLiveAudioSource;

constexpr three::Lighting kFloodlit{.towardsLamp{0.62f, 1, 0.75f},
                                    .lamp{0.56f, 0.55f, 0.52f},
                                    .sky{0.72f, 0.75f, 0.82f},
                                    .ground{0.36f, 0.44f, 0.36f},
                                    .background = Color::rgb(0x070E1B)};

// The share taken off the live volume: the crowd plays at 1 - 0.4 = 0.6 of it.
constexpr float kCrowdQuieter = 0.4f;
constexpr float kSecondCrowdDelay = 16;
// In the engine's pairs the user comes second, the reverse of the list positions, where the user's
// squad comes first.
constexpr int kUserPair = 1;
constexpr int kOpponentPair = 0;

eLiveCamMode& cameraMode() {
    return OzmDataManager::inst().options.m_curCameraType;
}

}  // namespace

OzmLiveState::OzmLiveState(LiveControls& liveControls)
    : controls(liveControls), m_figureParts(std::make_shared<figure::SharedParts>()) {
    SceneObject& root = object();
    auto& world = root.add<three::World>();
    world.lighting = kFloodlit;
    buildStadiums();
    m_trmPlayerAttachRoot = root.addChild("Players");
    m_Ball = root.addChild("Ball").add<OzmLiveBall>(*this);
    // GetCurCamera() uses the camera mode as an index, so this order must follow eLiveCamMode.
    m_Camera = {addFollowingCamera(*this), addSlidingCamera(*this), addTopCamera(*this)};
    m_hudRoot = addBroadcastScreen(*this, world);
}

void OzmLiveState::buildStadiums() {
    SceneObject& ground = object().addChild("Ground");
    // The crowd comes first because both kinds of stands are given it.
    m_crowd = ground.add<stadium::Crowd>();
    stadium::addPitch(ground);
    stadium::addBoards(ground);
    stadium::addGoals(ground);

    m_trmStadiumRoot = {object().addChild("Stadium3D"), object().addChild("Stadium2D", false)};
    stadium::addFlatStands(*m_trmStadiumRoot[1], *m_crowd);
    stadium::addStands(*m_trmStadiumRoot[0], *m_crowd);
    stadium::addCornerFlags(*m_trmStadiumRoot[0]);
}

bool OzmLiveState::IsValidCurPlayMode(ePlayState eState, bool bDuration) const {
    // A state has just begun when the read before the last one gave a different one; that holds
    // for a single read.
    return eState == m_eCurPlayMode && (bDuration || eState != m_eLastPlayMode);
}

OzmLivePlayer& OzmLiveState::addPlayerModel(int iIndex) {
    // Created inactive and switched on below, once it has its index and view. Index 20 stands at x
    // = 40 and has squad place 2.
    SceneObject& model = m_trmPlayerAttachRoot->addChild("Player", false);
    model.position.x = 2.0f * iIndex;
    auto& player = model.add<OzmLivePlayer>(*this, m_figureParts);
    player.SetBaseInfo(iIndex, iIndex % starvane::kSquadSize);
    player.SetView(cameraMode());
    model.setActive(true);
    m_models.emplace_back(player);
    return player;
}

// Searches by m_iIndex rather than by place in m_models, because a model's index can be set anew
// after it was made.
OzmLivePlayer* OzmLiveState::modelOf(int iIndex) const {
    const auto model =
        std::ranges::find(m_models, iIndex, [](const auto& player) { return player->m_iIndex; });
    return model == m_models.end() ? nullptr : model->get();
}

void OzmLiveState::setCrowdColors(Color home, Color away) {
    m_crowd->wear(home, away);
}

void OzmLiveState::SetCurCamera(eLiveCamMode eMode) {
    // The first call goes through even when the saved mode is the one asked for, since the ball
    // has not been given its view yet.
    if (!m_bFirst && eMode == cameraMode()) return;
    // Must come before the mode changes: GetCurCamera() follows the saved option and would then
    // return the new camera.
    GetCurCamera().StopMountingCams();
    cameraMode() = eMode;
    m_bFirst = false;
    m_Ball->SetView(eMode);
    for (const auto& model : m_models) model->SetView(eMode);
    EnableCamera(true);
}

OzmLiveCamera& OzmLiveState::GetCurCamera() const {
    return *m_Camera[toInt(cameraMode())];
}

void OzmLiveState::InitCamera() {
    GetCurCamera().InitCamera();
    m_Ball->object().position = {};
}

// At most the camera of the present mode is active. The choice of stadium ignores `bEnable`: the
// top camera gets the flat one, the others the whole one.
void OzmLiveState::EnableCamera(bool bEnable) {
    for (const auto& camera : m_Camera) camera->setActive(bEnable && camera->m_eMode == cameraMode());
    m_trmStadiumRoot[0]->setActive(cameraMode() != eLiveCamMode::Top);
    m_trmStadiumRoot[1]->setActive(cameraMode() == eLiveCamMode::Top);
}

void OzmLiveState::UpdateCamera() {
    GetCurCamera().UpdateCamera();
}

void OzmLiveState::DisableSound() {
    controls.StopAudioSource(CrowdBG2_Long);
    controls.StopAudioSource(CrowdBG2_Long_Clone);
}

void OzmLiveState::update() {
    if (!controls.m_bEnableMatch) {
        DisableSound();
        // Lets the second crowd wait its full delay again in the next match.
        m_bgmTimer = 0;
        return;
    }
    readState();
    playSounds();
}

void OzmLiveState::onDisable() {
    m_bEnableState = false;
}

void OzmLiveState::readState() {
    m_bEnableState = true;
    OzmLiveMarshalling::Interface_GetGameStateData(m_State);
    // Added after each read, on top of the engine's own score: 1 goal and an advantage of 2 show
    // as 3.
    m_State.iScore[kUserPair] += iHomeAddvantage;
    // The old state moves to m_eLastPlayMode as the new one comes in, so the two differ only for
    // the read in which the state changed.
    m_eLastPlayMode = std::exchange(m_eCurPlayMode, m_State.ePlayMode);
    m_bEndMatch = m_eCurPlayMode == ePlayState::GameOver;
    m_bHalfTime = m_eCurPlayMode == ePlayState::HalfTime || m_eCurPlayMode == ePlayState::HalfTimeScene;
}

void OzmLiveState::playSounds() {
    m_bgmTimer += scene().deltaTime();
    // Asked for every frame; a loop that is already playing is not restarted, only set to its
    // volume again. The second crowd joins once the timer passes 16.
    controls.PlayAudioSource(CrowdBG2_Long, kCrowdQuieter);
    if (m_bgmTimer > kSecondCrowdDelay) controls.PlayAudioSource(CrowdBG2_Long_Clone, kCrowdQuieter);
    // Past this point sounds are tied to a change of state; without this return a whistle would
    // start again whenever it ran out.
    if (m_eCurPlayMode == m_eLastPlayMode) return;

    switch (m_eCurPlayMode) {
        case ePlayState::BeforeKickOff:
        case ePlayState::HalfTime:
            controls.PlayAudioSource(WhistleLong);
            if (m_State.iScore[kUserPair] > m_State.iScore[kOpponentPair])
                controls.PlayAudioSource(CrowdBG1_Shot);
            break;
        case ePlayState::HalfTimeScene:
        case ePlayState::GameOver: controls.PlayAudioSource(WhistleTwo); break;
        case ePlayState::Whistle: controls.PlayAudioSource(WhistleShot); break;
        case ePlayState::Goal: {
            // Indices 0 to 17 are the user's players: 5 brings the goal cheer, 20 the jeer.
            const bool ours = m_State.mainPlayerIndex < starvane::kSquadSize;
            controls.PlayAudioSource(ours ? CrowdGoal : CrowdJeer);
            if (ours) m_crowd->cheer();
            break;
        }
        default: break;
    }
}

}  // namespace ozm
