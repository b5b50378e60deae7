/*
 * Builds two flat aids: a disc textured in code, lying level in its object, and a hidden bar that
 * is later stretched from one point to another.
 */
#include "live/broadcast/players/Marker.hpp"

#include "platform/render/three/Textures.hpp"
#include "platform/scene/Transform.hpp"

namespace ozm {

using namespace three;

MeshRenderer& addMarker(SceneObject& object, float radius) {
    const MeshPtr square = makeMesh([radius] {
        MeshData mesh;
        mesh.addQuad({-radius, 0, radius}, {radius, 0, radius}, {-radius, 0, -radius}, {radius, 0, -radius},
                     kWhite);
        return mesh;
    });
    // `at` runs from 0 to 1 across the square, so its edge is 0.5 from the middle. For a radius of
    // 1.4, white ends at 0.37 / 0.5 * 1.4 = 1.04 and the rim at 1.23.
    const auto disc = [](Vec2 at) {
        const float out = glm::distance(at, Vec2(0.5f));
        return (out < 0.37f ? kWhite : kBlack).withAlpha(out < 0.37f ? 1 : out < 0.44f ? 0.7f : 0);
    };
    return object.add<MeshRenderer>(
        square, Material{.texture = makeTexture({paintPixels(64, 64, disc)}), .pass = RenderPass::Glass});
}

SceneObject& addDebugLine(SceneObject& parent) {
    const MeshPtr bar = makeMesh([] {
        MeshData mesh;
        mesh.addBar({}, {0, 0, 1}, 0.03f, Color::rgb(0xFF5A6E), 3);
        return mesh;
    });
    return parent.addChild("DebugLine", false)
        .add<MeshRenderer>(bar, Material{.pass = RenderPass::Decal})
        .object();
}

void aimLine(SceneObject& line, Vec3 from, Vec3 to) {
    line.position = from;
    line.rotation = anglesFacing(to - from);
    // The bar is one unit long on z, so this scale is its length.
    line.scale.z = glm::distance(from, to);
}

}  // namespace ozm
