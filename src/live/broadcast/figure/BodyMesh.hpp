#pragma once

#include "foundation/rules/Looks.hpp"
#include "platform/render/three/Mesh.hpp"

namespace ozm::figure {

/// `Far` has a fifth of the triangles, for a figure that is a few dozen pixels tall.
enum class Detail { Far, Near };

/// A whole footballer in the rest pose of his rig, textured by the atlas.
three::MeshData buildBody(HairStyle hair, Detail detail);

}  // namespace ozm::figure
