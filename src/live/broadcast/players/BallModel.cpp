/*
 * Builds the football's mesh, panel texture and shadow once, then submits both meshes to the frame
 * each time it is shown. The mesh and the texture share `directionAt`, so a texel is painted for
 * the very point of the sphere it will cover. The shadow takes only the ball's position, not its
 * spin.
 */
#include "live/broadcast/players/BallModel.hpp"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "platform/render/three/StepSmoother.hpp"
#include "platform/render/three/Textures.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {
namespace {

using namespace three;

constexpr float kRadius = starvane::kBallRadius;
constexpr float kPi = std::numbers::pi_v<float>;

// Maps v from the top pole at 0 to the bottom at 1, and u once round: on the equator u = 0 faces
// +z and u = 0.25 faces -x.
Vec3 directionAt(Vec2 uv) {
    const float ring = std::sin(uv.y * kPi);
    return {-std::sin(uv.x * 2 * kPi) * ring, std::cos(uv.y * kPi), std::cos(uv.x * 2 * kPi) * ring};
}

MeshData buildBall() {
    constexpr int kColumns = 18;
    constexpr int kRows = 10;
    MeshData mesh;
    mesh.addSheet(kColumns, kRows, [](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
        return Vertex{directionAt(uv) * kRadius, uv, {1.25f, 1.25f, 1.25f}};
    });
    return mesh;
}

/// A dark pentagon round each corner of an icosahedron: where the nearest corner is much nearer than the
/// next.
Color panelAt(Vec2 uv) {
    constexpr float kGolden = std::numbers::phi_v<float>;
    // Folding into one octant by symmetry leaves six corners to test instead of twelve; the others
    // cannot be nearer.
    const Vec3 at = glm::abs(directionAt(uv));
    float nearest = 0;
    float next = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            // The dot product with a corner such as (0, golden, 1), left unnormalised because all
            // corners are equally long and only the ratio counts.
            const float closeness = kGolden * at[axis] + sign * at[(axis + 1) % 3];
            // The runner-up is updated first, while `nearest` still holds the old best. With 1.5
            // and 1.0 held, a closeness of 1.8 makes `next` 1.5 and then `nearest` 1.8.
            next = std::max(next, std::min(nearest, closeness));
            nearest = std::max(nearest, closeness);
        }
    }
    // At a corner the ratio is about 0.45, so it is dark; midway between corners it is 1, so it is
    // white. A larger factor widens the pentagons.
    return next < 0.72f * nearest ? Color::rgb(0x1B2438) : kWhite;
}

MeshData buildShadow() {
    MeshData mesh;
    mesh.addQuad({-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, kBlack);
    return mesh;
}

}  // namespace

BallModel::BallModel()
    : m_ball(makeMesh(buildBall)),
      m_panels(makeTexture({.paint = paintPixels(128, 64, panelAt), .halvings = 3})),
      m_shadow(makeMesh(buildShadow)),
      m_softSpot(makeSoftSpot()) {}

void BallModel::show(FrameBuilder& frame) const {
    const glm::mat4 toWorld = shownMatrix(object());
    frame.add({m_ball, {.texture = m_panels, .pass = RenderPass::Actor, .lit = true}, toWorld},
              Bounds{Vec3(-kRadius), Vec3(kRadius)});

    // The shadow lies right under the ball, since it is all that tells where a high ball is.
    const Vec3 centre = toWorld[3];
    // A higher ball has a wider, fainter shadow: at height 5 the spread is 1.6 and the alpha about
    // 0.41.
    const float spread = 1 + 0.12f * centre.y;
    const glm::mat4 beneath = glm::translate(glm::mat4(1), {centre.x - 0.05f, 0, centre.z - 0.03f});
    frame.add({m_shadow,
               {.texture = m_softSpot, .tint = kWhite.withAlpha(0.65f / spread), .pass = RenderPass::Decal},
               glm::scale(beneath, Vec3(2 * kRadius * spread))});
}

}  // namespace ozm
