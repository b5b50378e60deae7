#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "platform/render/three/Material.hpp"
#include "platform/render/three/Mesh.hpp"
#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm::three {

/// One mesh to draw.
struct MeshDraw {
    MeshPtr mesh;
    Material material;
    glm::mat4 toWorld{1};
    /// Empty for a rigid mesh.
    std::vector<glm::mat4> joints;
    /// The part of the picture that it stays within, from -1 to 1, and its depth there. For actors and glass.
    Rect extent;
    float depth = 0;
};

/// Everything that one camera sees.
struct WorldFrame {
    glm::mat4 worldToClip{1};
    Vec3 towardsCamera{0, 0, -1};
    Lighting lighting;
    std::vector<MeshDraw> draws;
};

/// Draws worlds with OpenGL ES. It is made for a machine without a GPU: light is worked out at the vertices,
/// and a pixel costs one texture look-up. It needs a current context for all its life.
class WorldRenderer {
public:
    explicit WorldRenderer(Pictures& pictures);
    ~WorldRenderer();

    void draw(WorldFrame frame, const Viewport& viewport);

private:
    class Passes;
    std::unique_ptr<Passes> m_passes;
};

}  // namespace ozm::three
