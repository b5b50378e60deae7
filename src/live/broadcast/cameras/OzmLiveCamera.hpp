#pragma once

#include "foundation/rules/Enums.hpp"
#include "live/broadcast/OzmLiveObject.hpp"
#include "live/broadcast/cameras/OzmTweenCamera.hpp"
#include "platform/render/three/Camera.hpp"

namespace ozm {

class OzmLivePlayer;

/// One of the three cameras of the broadcast, and the director of the shots that interrupt it.
class OzmLiveCamera : public OzmLiveObject {
public:
    OzmLiveCamera(OzmLiveState& state, eLiveCamMode mode, three::Camera& camera);

    const eLiveCamMode m_eMode;
    /// A guide point that the camera moves in its parent's space and follows in the world.
    Handle<SceneObject> m_trmCamPos;
    /// The mounting shots, if this camera has any.
    Handle<OzmTweenCamera> m_tweenCam;
    float smooth = 3;
    float m_limitHeight = 5;
    float m_limitForward = 15;
    float m_limitBound = 30;
    /// The camera that shows the picture now: this one, a flight or a close-up.
    Handle<three::Camera> m_curCamera;

    void InitCamera();
    /// One fixed step.
    void UpdateCamera();
    void ProcessMountingCams();
    void StopMountingCams();

    /// The angle between two directions, kept from 50 to 130 degrees.
    static float ContAngle(Vec3 fwd, Vec3 targetDir);

    void onEnable() override { StopMountingCams(); }

private:
    void follow(Vec3 ball);
    void slide(Vec3 ball);
    void fly(eTweenCameraworks path);
    void showCloseUp();
    void endCloseUp();

    Handle<three::Camera> m_camera;
    Handle<OzmLivePlayer> m_lastPlayer;
};

}  // namespace ozm
