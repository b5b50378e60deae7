#pragma once

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "foundation/rules/Enums.hpp"
#include "foundation/rules/Looks.hpp"
#include "live/broadcast/OzmLiveObject.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {

class FigureController;
class OzmHUDDisplay;
class OzmLiveAnimCtrl;
class OzmLiveAnimation;

namespace figure {
class Figure;
struct SharedParts;
}  // namespace figure
namespace three {
class Camera;
class MeshRenderer;
}  // namespace three

/// The card that a model is dressed as.
struct PlayerCustume {
    std::string szName;
    std::string szLevel;
    eOzmPosition ePos = eOzmPosition::MF;
    int licenseID = 0;
    /// Centimetres and kilograms.
    int height = 175;
    int weight = 70;
    int iUniformSet = 0;
};

/// One of the 36 models. At every fixed step it follows the engine's record of its player.
class OzmLivePlayer : public OzmLiveObject {
public:
    OzmLivePlayer(OzmLiveState& state, std::shared_ptr<const figure::SharedParts> parts);

    /// The engine player that it shows. A substitution exchanges the numbers and slots of two models.
    int m_iIndex = -1;
    int m_iIndexInTeam = -1;
    int m_iTeam = -1;
    int m_iPlayerID = 0;
    eOzmPosition m_ePosition = eOzmPosition::GK;
    std::string m_szName;
    std::string m_szLevel;
    /// The base player, whose face it has.
    int m_custumeId = 0;

    sPlayerData m_pData;
    /// It has been on the pitch in this match.
    bool m_bIsPlayed = false;
    int m_iGoals = 0;
    int m_iAssists = 0;
    /// Animates with plain movement clips instead of the controller.
    bool m_bUseClips = false;

    void SetBaseInfo(int iIndex, int iTeamIndex);
    /// Dresses it for a new match. Set `m_iPlayerID` first.
    void SetCustume(const PlayerCustume& custume);
    void SetNameCard();
    void SetView(eLiveCamMode eCamMode);
    OzmHUDDisplay& GetHUD() const;
    figure::Figure& figure() const;

    void LockPosition() { m_bIsForcePos = true; }
    void ReleasePosition() { m_bIsForcePos = false; }
    void LockRotation() { m_bIsForceRot = true; }
    void ReleaseRotation() { m_bIsForceRot = false; }

    /// Where a ball that he holds is, in the world.
    Vec3 handPoint() const;
    /// Starts his goal celebration, and switches on the camera that films it.
    three::Camera& celebrateInCloseUp();
    void hideCloseUp();

    /// The angle from one direction to another about the up axis, from 0 to 360 degrees.
    static float ContAngle(Vec3 fwd, Vec3 targetDir);

    void fixedUpdate() override;

private:
    bool isOnBench() const { return m_iIndexInTeam >= starvane::kStarters; }
    void park();
    void standStill();
    void follow();
    void animate();
    void updateTagAndDot();

    Handle<figure::Figure> m_figure;
    Handle<three::MeshRenderer> m_teamMarker;
    Handle<three::MeshRenderer> m_positionMarker;
    Handle<three::Camera> m_camFornt;
    Handle<SceneObject> m_debugLine;
    Handle<OzmHUDDisplay> m_hud;
    Handle<FigureController> m_controller;
    Handle<OzmLiveAnimCtrl> m_animCtrl;
    Handle<OzmLiveAnimation> m_animation;

    bool m_bIsForcePos = false;
    bool m_bIsForceRot = false;
    glm::quat m_kCalcRot{1, 0, 0, 0};
};

}  // namespace ozm
