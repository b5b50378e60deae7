#include "live/broadcast/cameras/CameraRigs.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "live/broadcast/LiveMath.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/cameras/OzmCameraRatio.hpp"
#include "live/broadcast/players/OzmLiveBall.hpp"
#include "platform/render/three/StepSmoother.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

enum Priority { Broadcast, Flight, CloseUp };

three::Camera& addLens(SceneObject& object, float size, Priority priority, bool orthographic = false) {
    auto& camera = object.add<three::Camera>();
    camera.priority = priority;
    camera.orthographic = orthographic;
    object.add<OzmCameraRatio>(size);
    return camera;
}

std::vector<Vec3> goalKickPath(float end) {
    return {{48 * end, 11, 24}, {60 * end, 6, 9}, {62 * end, 5, 3}};
}

std::vector<Vec3> lapsOfHonour() {
    constexpr int kLaps = 4;
    std::vector<Vec3> points;
    for (float degrees = 30; degrees <= kLaps * 360; degrees += 30) {
        points.emplace_back(50 * std::sin(glm::radians(degrees)), 9, 36 * std::cos(glm::radians(degrees)));
    }
    return points;
}

/// What a flight keeps in the middle of the picture: a point above the ball, or at the end the centre spot.
class FlightSubject : public OzmLiveObject {
public:
    using OzmLiveObject::OzmLiveObject;

    void lateUpdate() override {
        constexpr float kEagerness = 4;
        const Vec3 ball = state().m_Ball->GetPosition();
        const Vec3 goal = state().m_bEndMatch ? Vec3{0, 4, 0} : Vec3{ball.x * 0.85f, 2, ball.z * 0.85f};
        object().position = approach(object().position, goal, scene().deltaTime() * kEagerness);
    }
};

OzmTweenCamera& addFlights(OzmLiveState& state) {
    SceneObject& rig = state.object().addChild("Flights", false);
    SceneObject& actor = rig.addChild("Actor", false);
    addLens(actor, 36, Flight).subject = rig.addChild("Subject").add<FlightSubject>(state).object();

    auto& flights = rig.add<OzmTweenCamera>();
    flights.actor = actor;
    flights.actorSpeed = 17;
    flights.nextPathMethod = PathFlier::NextPathMethod::StartSelected;
    flights.actorPaths = {{{0, 18, 38}},
                          {{-12, 11, 30}, {-17, 5, 17}, {-12, 2.6f, 10}, {-4, 2.2f, 11}},
                          goalKickPath(1),
                          goalKickPath(-1),
                          lapsOfHonour()};
    rig.setActive(true);
    return flights;
}

/// The guide point's parent scales and shifts what the camera works out from the ball.
SceneObject& addGuide(OzmLiveState& state, Vec3 origin, Vec3 scale) {
    SceneObject& space = state.object().addChild("GuideSpace");
    space.position = origin;
    space.scale = scale;
    return space.addChild("Guide");
}

SceneObject& addMount(OzmLiveState& state, std::string name, Vec3 position, float pitch) {
    SceneObject& mount = state.object().addChild(std::move(name), false);
    mount.position = position;
    mount.rotation = {pitch, 180, 0};
    mount.add<three::StepSmoother>();
    return mount;
}

}  // namespace

OzmLiveCamera& addFollowingCamera(OzmLiveState& state) {
    SceneObject& mount = addMount(state, "Dynamic1", {0, 16, 39}, 33);
    // The lens is tilted up on its mount, which brings the far stand into the picture.
    SceneObject& lens = mount.addChild("Lens");
    lens.rotation.x = -11;
    auto& camera = mount.add<OzmLiveCamera>(state, eLiveCamMode::Dynamic1, addLens(lens, 28, Broadcast));
    camera.m_trmCamPos = addGuide(state, {0, 4, -2}, {3.6f, 1, 1.7f});
    camera.m_limitForward = 0;
    camera.m_limitHeight = 7;
    camera.m_tweenCam = addFlights(state);
    return camera;
}

OzmLiveCamera& addSlidingCamera(OzmLiveState& state) {
    SceneObject& mount = addMount(state, "Static1", {0, 31, 60}, 34);
    auto& camera = mount.add<OzmLiveCamera>(state, eLiveCamMode::Static1, addLens(mount, 38, Broadcast));
    camera.m_trmCamPos = addGuide(state, {}, {4.6f, 1, 1});
    camera.m_limitBound = 38;
    camera.m_tweenCam = addFlights(state);
    return camera;
}

OzmLiveCamera& addTopCamera(OzmLiveState& state) {
    constexpr float kHeight = 80;
    SceneObject& mount = addMount(state, "Top", {0, kHeight, -2}, 90);
    three::Camera& lens = addLens(mount, 41, Broadcast, true);
    lens.farthest = kHeight + 10;
    return mount.add<OzmLiveCamera>(state, eLiveCamMode::Top, lens);
}

three::Camera& addCloseUpCamera(SceneObject& player) {
    SceneObject& subject = player.addChild("CloseUpSubject");
    subject.position.y = 1.1f;
    SceneObject& mount = player.addChild("CloseUp", false);
    mount.position = {1.4f, 1.1f, 4};
    three::Camera& camera = addLens(mount, 38, CloseUp);
    camera.subject = subject;
    return camera;
}

}  // namespace ozm
