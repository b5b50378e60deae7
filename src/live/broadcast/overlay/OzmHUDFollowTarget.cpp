/*
 * Projects a target's shown position through the current camera and moves the tag there, reporting
 * when it enters or leaves the picture.
 */
#include "live/broadcast/overlay/OzmHUDFollowTarget.hpp"

#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/cameras/OzmLiveCamera.hpp"
#include "platform/render/three/StepSmoother.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

void OzmHUDFollowTarget::follow() {
    const three::Camera* camera = state().GetCurCamera().m_curCamera;
    if (!m_target || !camera) return object().destroy();

    Vec3 anchor = three::shownPosition(*m_target);
    if (m_iType == TagPivot::AbovePitch) anchor = {anchor.x, 30, anchor.z - 3};
    const Vec3 seen = camera->viewportPoint(anchor);
    // A point behind a perspective camera can still project into the 0 to 1 range, hence the depth
    // test.
    const bool visible =
        (camera->orthographic || seen.z > 0) && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    if (visible) {
        // Viewport (0.75, 0.5) on a screen 1000 wide becomes (250, 0) from the centre.
        object().position = {(Vec2(seen) - 0.5f) * scene().screenSize(), 0};
        m_depth = seen.z;
    }
    // The empty optional differs from either value, so the first call always goes on to set the
    // children.
    if (std::exchange(m_isVisible, visible) == visible) return;

    // The object itself stays active, because the root skips inactive tags and would not have this
    // one follow again.
    for (SceneObject* child : object().children()) child->setActive(visible);
    if (onChange) onChange(visible);
}

}  // namespace ozm
