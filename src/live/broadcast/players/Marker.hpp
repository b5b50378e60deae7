#pragma once

#include "platform/render/three/Visual.hpp"

namespace ozm {

/// Adds a flat disc with a dark rim, as the top camera shows players and the ball.
three::MeshRenderer& addMarker(SceneObject& object, float radius);
/// Adds a thin line that the developer's overlay can aim with `aimLine`. It starts hidden.
SceneObject& addDebugLine(SceneObject& parent);
void aimLine(SceneObject& line, Vec3 from, Vec3 to);

}  // namespace ozm
