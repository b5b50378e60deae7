/*
 * Builds matrices from an object's position, layout place, rotation and scale, and converts
 * between degrees, quaternions and directions. World matrices are multiplied up through the
 * parents on each call, and nothing is cached. The conversions share one order, z first, then x,
 * then y, so angles keep their meaning between them.
 */
#include "platform/scene/Transform.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace ozm {
namespace {

glm::mat4 rotationMatrix(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

glm::mat4 parentMatrix(const SceneObject& object) {
    return object.parent() ? worldMatrix(*object.parent()) : glm::mat4(1);
}

}  // namespace

glm::mat4 localMatrix(const SceneObject& object) {
    glm::mat4 matrix = glm::translate(glm::mat4(1), object.position + Vec3(object.layoutPlace, 0));
    if (object.rotation != Vec3(0)) matrix *= rotationMatrix(object.rotation);
    return glm::scale(matrix, object.scale);
}

glm::mat4 worldMatrix(const SceneObject& object) {
    return parentMatrix(object) * localMatrix(object);
}

Vec3 worldPosition(const SceneObject& object) {
    return worldMatrix(object)[3];
}

void setWorldPosition(SceneObject& object, Vec3 position) {
    const glm::mat4 parent = parentMatrix(object);
    // A zero scale on an ancestor leaves no inverse, so the position stays as it was.
    if (glm::determinant(parent) == 0) return;
    // localMatrix adds layoutPlace, so it is taken off here.
    object.position = Vec3(glm::inverse(parent) * glm::vec4(position, 1)) - Vec3(object.layoutPlace, 0);
}

glm::quat toQuaternion(Vec3 angles) {
    return glm::quat_cast(rotationMatrix(angles));
}

Vec3 toAngles(glm::quat rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

Vec3 anglesFacing(Vec3 direction) {
    // A positive turn about x tips +z downwards, hence the minus: straight up gives -90, and (1,
    // 0, 0) gives a yaw of 90.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0));
}

}  // namespace ozm
