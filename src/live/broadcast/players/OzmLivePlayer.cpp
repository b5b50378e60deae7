/*
 * Keeps one model in step with the engine's record of its player. Each fixed step reads the
 * record, moves the model towards it, hands it to one of two animators and then updates the name
 * tag and the minimap. Position and rotation can each be locked, and the record then no longer
 * moves them until the lock is released. A player on the bench skips all this and is parked far
 * below the pitch.
 */
#include "live/broadcast/players/OzmLivePlayer.hpp"

#include "foundation/OzmDataManager.hpp"
#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/cameras/CameraRigs.hpp"
#include "live/broadcast/overlay/OzmHUDDisplay.hpp"
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"
#include "live/broadcast/players/Marker.hpp"
#include "live/broadcast/players/OzmLiveAnimCtrl.hpp"
#include "live/broadcast/players/OzmLiveAnimation.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "platform/base/Enum.hpp"
#include "platform/render/three/StepSmoother.hpp"
#include "platform/scene/Transform.hpp"
#include "ui/OzmColorManager.hpp"
#include "widgets/looks/OzmUniformManager.hpp"

namespace ozm {
namespace {

constexpr int kLicencesPerGrade = 10000;
constexpr float kTagHeight = 2.15f;

/// Shares a second by which a model closes on its record. A goalkeeper in open play is calmer.
struct Eagerness {
    float moving;
    float turning;
};
// At a step of 0.02 seconds, 50 gives a share of 1, the whole way at once, and the goalkeeper's 10
// gives 0.2.
constexpr Eagerness kUsual{50, 10};
constexpr Eagerness kKeeperInPlay{10, 2};

}  // namespace

OzmLivePlayer::OzmLivePlayer(OzmLiveState& state, std::shared_ptr<const figure::SharedParts> parts)
    : OzmLiveObject(state) {
    SceneObject& model = object();
    model.add<three::StepSmoother>();
    m_figure = model.addChild("Model_3D").add<figure::Figure>(std::move(parts));
    SceneObject& flat = model.addChild("Model_2D", false);
    m_teamMarker = addMarker(flat, 1.4f);
    m_positionMarker = addMarker(flat.addChild("Position"), 0.62f);
    m_camFornt = addCloseUpCamera(model);
    // Hangs from the state's object, not the model, so the model's own movement does not carry it
    // along.
    m_debugLine = addDebugLine(state.object());

    SceneObject& overhead = model.addChild("Overhead");
    overhead.position.y = kTagHeight;
    m_hud = model.add<OzmHUDDisplay>(state, overhead);
    m_controller = model.add<FigureController>(*m_figure);
    m_animCtrl = model.add<OzmLiveAnimCtrl>(*this, *m_controller);
    m_animation = model.add<OzmLiveAnimation>(state, *m_controller);
}

void OzmLivePlayer::SetBaseInfo(int iIndex, int iTeamIndex) {
    m_iIndex = iIndex;
    // With a squad of 18, index 20 becomes team 1, slot 2.
    m_iTeam = iIndex >= starvane::kSquadSize;
    m_iIndexInTeam = iIndex % starvane::kSquadSize;
    object().setName((m_iTeam == 0 ? "Home" : "Away") + std::to_string(iTeamIndex));
}

void OzmLivePlayer::SetCustume(const PlayerCustume& custume) {
    setActive(true);
    m_szName = custume.szName;
    m_szLevel = custume.szLevel;
    m_ePosition = custume.ePos;
    // Derives the slot anew from the engine number, since a substitution may have changed both.
    // `SetNameCard` below needs it to tell whether he is on the bench.
    m_iIndexInTeam = m_iIndex % starvane::kSquadSize;
    m_bIsPlayed = false;
    m_iGoals = m_iAssists = 0;
    SetNameCard();

    const OzmDataManager& data = OzmDataManager::inst();
    // The remainder drops the grade: 30045 gives base player 45. The shirt number below is looked
    // up by the full licence.
    m_custumeId = custume.licenseID % kLicencesPerGrade;
    const sDataPlayerCustume head = data.GetPlayerCustume(m_custumeId);
    m_figure->dress({.face = faceOf(head.iHairType, head.iHairColorCode, head.iSkinColorCode),
                     .kit = OzmUniformManager::kitOf(custume.iUniformSet),
                     .number = data.GetPlayer(custume.licenseID).iNo,
                     .goalkeeper = m_ePosition == eOzmPosition::GK});
    // A player of 70 kg and 175 cm keeps the figure's own size; 80 kg and 185 cm give 1.1 in width
    // and 1.05 in height.
    m_figure->object().scale = {(custume.weight + 30) * 0.01f, (custume.height + 25) * 0.005f, 1};
    m_teamMarker->material.tint = OzmColorManager::Get2DTeamColor(m_iTeam);
    m_positionMarker->material.tint = OzmColorManager::m_PositionColor[toInt(m_ePosition)];
    m_animCtrl->endEvent();
    hideCloseUp();
}

void OzmLivePlayer::SetNameCard() {
    m_hud->InitialHUD();
    m_hud->SetHUDText(m_szName, m_szLevel);
    m_hud->SetHUDEnable(!isOnBench());
    m_hud->SetPositionColor(m_ePosition);
    m_hud->SetRoleIcon(state().controls.roleOf(m_iTeam, m_iPlayerID));
}

void OzmLivePlayer::SetView(eLiveCamMode eCamMode) {
    const bool fromAbove = eCamMode == eLiveCamMode::Top;
    m_teamMarker->setActive(fromAbove);
    m_figure->setActive(!fromAbove);
    m_hud->SetPivotTarget(fromAbove ? TagPivot::AbovePitch : TagPivot::Target);
}

OzmHUDDisplay& OzmLivePlayer::GetHUD() const {
    return *m_hud;
}

figure::Figure& OzmLivePlayer::figure() const {
    return *m_figure;
}

Vec3 OzmLivePlayer::handPoint() const {
    return worldMatrix(m_figure->object()) * glm::vec4(m_figure->grip(), 1);
}

three::Camera& OzmLivePlayer::celebrateInCloseUp() {
    m_controller->animator().setTrigger("Trigger_Celemony");
    m_camFornt->setActive(true);
    return *m_camFornt;
}

void OzmLivePlayer::hideCloseUp() {
    m_camFornt->setActive(false);
}

float OzmLivePlayer::ContAngle(Vec3 fwd, Vec3 targetDir) {
    const float angle = degreesBetween(fwd, targetDir);
    // The angle between two directions has no side, so a negative turn is counted the long way
    // round: 90 degrees becomes 270.
    return turnSign(fwd, targetDir, {0, 1, 0}) < 0 ? 360 - angle : angle;
}

void OzmLivePlayer::fixedUpdate() {
    if (!state().controls.m_bEnableMatch) return;
    m_debugLine->setActive(!isOnBench() && OzmDataManager::inst().Build_IsDevelopMode);
    if (isOnBench()) return park();

    // Reading stops at the end, which leaves the last record in place. `standStill` must follow
    // the read, or the read would put the engine's move and action back.
    if (!state().m_bEndMatch) OzmLiveMarshalling::Interface_GetPRData(m_iIndex, m_pData);
    if (state().m_bEndMatch || state().m_eCurPlayMode == ePlayState::BeforeKickOff) standStill();
    follow();
    animate();
    updateTagAndDot();
    // Set after `follow`, so a goalkeeper's first step on the pitch still uses the quick shares
    // and he does not drift in from afar.
    m_bIsPlayed = true;
    if (m_debugLine->isActive()) aimLine(*m_debugLine, object().position, toVec3(m_pData.kTargetPos));
}

void OzmLivePlayer::park() {
    // Spaces the models 3 units apart: number 20 stands at x = -10. The locks are cleared below
    // because `follow` would otherwise leave a locked model on the pitch.
    m_pData.kPos = {3.0f * m_iIndex - 70, -100, 40};
    m_pData.kQuternion = {0, -9.5f, 0, 0.35f};
    m_bIsForcePos = m_bIsForceRot = false;
    m_hud->SetHUDEnable(false);  // the top camera would show the tag of a player who was taken off
    follow();
}

void OzmLivePlayer::standStill() {
    m_pData.eAnimMove = eAnimMoveType::IDLE;
    m_pData.eAnimState = eAnimStateType::NOTTING;
    ReleaseRotation();
}

void OzmLivePlayer::follow() {
    const bool inPlay = state().m_eCurPlayMode == ePlayState::PlayIng;
    const bool calm = m_ePosition == eOzmPosition::GK && inPlay && m_bIsPlayed && !isOnBench();
    const Eagerness eagerness = calm ? kKeeperInPlay : kUsual;
    const float step = scene().deltaTime();
    if (!m_bIsForcePos)
        object().position = slerp(object().position, toVec3(m_pData.kPos), step * eagerness.moving);
    if (m_bIsForceRot) return;

    const auto& [x, y, z, w] = m_pData.kQuternion;
    // glm's constructor takes w first, while the engine's record puts it last. The blend keeps its
    // own quaternion rather than reading angles back from the object.
    m_kCalcRot = glm::slerp(m_kCalcRot, glm::normalize(glm::quat(w, x, y, z)), step * eagerness.turning);
    object().rotation = toAngles(m_kCalcRot);
}

void OzmLivePlayer::animate() {
    m_controller->animator().speed = state().controls.m_fAnimSpeed;
    m_bUseClips ? m_animation->drive(m_pData) : m_animCtrl->drive(m_pData);
}

void OzmLivePlayer::updateTagAndDot() {
    // The tag is off after time on the bench, so this runs on his first step back and also
    // refreshes the role icon.
    if (!m_hud->GetHUDEnable()) {
        m_hud->SetHUDEnable(true);
        m_hud->SetRoleIcon(state().controls.roleOf(m_iTeam, m_iPlayerID));
    }
    // The engine also reports player 0 when nobody has the ball.
    const bool onTheBall = m_iIndex != 0 && m_iIndex == state().m_State.iBallPlayer;
    const Color focus = OzmColorManager::m_NameColorFocus[m_iTeam];
    const bool focused = onTheBall && !state().m_bEndMatch;
    m_hud->SetFocusColor(focused, focused ? focus : kWhite);

    const auto& minimap = state().controls.mMinimap;
    if (!minimap) return;
    minimap->SetPlayerPos(m_iIndex, toVec3(m_pData.kPos));
    minimap->SetCenterColor(m_iIndex, OzmColorManager::m_MinimapTeamColor[m_iTeam]);
    if (onTheBall) minimap->SetLineColor(m_iIndex, focus);
}

}  // namespace ozm
