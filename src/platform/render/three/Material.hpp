#pragma once

#include <functional>
#include <memory>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm::three {

/// Like a mesh, a texture is a recipe that is followed when it is first drawn.
struct Texture {
    std::function<Bitmap(Pictures&)> paint;
    bool repeats = false;
    /// How often it may be halved for distant faces. An atlas stops before its parts run into each other.
    int halvings = 16;
    /// Blending neighbouring pixels doubles the cost without a GPU, and grain or a blur does not need it.
    bool interpolated = true;
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr makeTexture(Texture texture) {
    return std::make_shared<const Texture>(std::move(texture));
}

/// When and how a mesh is drawn, first to last.
enum class RenderPass {
    /// Hides nothing, so it knows no depth: what lies or stands on it never flickers or sinks in.
    Ground,
    /// Blended onto the ground: paint, shadows.
    Decal,
    Solid,
    /// Solid, and small on screen. Its outline is smoothed even where the frame is not multisampled.
    Actor,
    /// Blended, from far to near, and visible from both sides.
    Glass,
};

struct Material {
    /// None is white.
    TexturePtr texture;
    Color tint;
    RenderPass pass = RenderPass::Solid;
    /// Shaded by the world's light; otherwise the vertex colours are all the light there is.
    bool lit = false;
    Vec2 textureOffset{};
};

/// The light of a world: one lamp far away, and what comes from the sky and back from the ground.
struct Lighting {
    Vec3 towardsLamp{0, 1, 0};
    Color lamp{0.6f, 0.6f, 0.6f};
    Color sky{0.6f, 0.6f, 0.6f};
    Color ground{0.3f, 0.3f, 0.3f};
    Color background = kBlack;
};

}  // namespace ozm::three
