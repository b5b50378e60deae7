#pragma once

#include "platform/render/three/Mesh.hpp"
#include "platform/render/three/Skeleton.hpp"

namespace ozm::figure {

/// Where the strongest floodlight throws the shadow of a point one metre up.
inline constexpr Vec2 kShadowFall{-0.62f, -0.38f};

/// A footballer's shadow is a handful of soft blots, each moved by a joint of its own: one for every limb
/// under the strongest floodlight, and a faint one of his whole body for each of the others.
three::MeshData buildShadow();
/// The joints of that mesh, in the world.
std::vector<glm::mat4> castShadow(const three::Skeleton& skeleton, const glm::mat4& toWorld);

}  // namespace ozm::figure
