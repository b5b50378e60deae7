#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/scene/SceneObject.hpp"

namespace ozm {

/// 3D space is left-handed, y up, in metres; an object faces along its +z.
glm::mat4 localMatrix(const SceneObject& object);
glm::mat4 worldMatrix(const SceneObject& object);
Vec3 worldPosition(const SceneObject& object);
void setWorldPosition(SceneObject& object, Vec3 position);

/// Between quaternions and the degrees of `SceneObject::rotation`.
glm::quat toQuaternion(Vec3 angles);
Vec3 toAngles(glm::quat rotation);
/// The upright rotation whose +z points along a direction.
Vec3 anglesFacing(Vec3 direction);

}  // namespace ozm
