/*
 * Turns world points into view space and on to the screen. The matrices are derived anew on each
 * call from the shown placement of the object and its subject, so no result is kept that could go
 * stale.
 */
#include "platform/render/three/Camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/three/StepSmoother.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm::three {

glm::mat4 Camera::worldToView() const {
    const glm::mat4 toWorld = shownMatrix(object());
    if (!subject) return glm::affineInverse(toWorld);
    return glm::lookAtLH(Vec3(toWorld[3]), shownPosition(*subject), {0, 1, 0});
}

glm::mat4 Camera::projection(float aspect) const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearest, farthest);
    const float halfWidth = orthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearest, farthest);
}

Vec3 Camera::viewportPoint(Vec3 world) const {
    const Vec2 screen = scene().screenSize();
    const glm::vec4 seen = worldToView() * glm::vec4(world, 1);
    const glm::vec4 clip = projection(screen.x / screen.y) * seen;
    // Dividing by w gives -1 to 1 across the picture, which becomes 0 to 1. Depth is taken from
    // view space, where it is still in world units; negative means behind the camera.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

}  // namespace ozm::three
