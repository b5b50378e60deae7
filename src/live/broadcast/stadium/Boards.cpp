/*
 * Builds one board object for each side of the pitch, turned by a further 90 degrees each time,
 * and gives it a face, a casing and a strip of paving. The mesh builders work in the side's own
 * frame, with `half` along x and `distance` along z, so the same code serves all sides. The faces
 * share one repeating texture, and a BannerControl on each object scrolls it.
 */
#include "live/broadcast/stadium/Boards.hpp"

#include <cmath>

#include "live/broadcast/stadium/BannerControl.hpp"
#include "live/broadcast/stadium/Pitch.hpp"
#include "platform/render/three/Textures.hpp"

namespace ozm::stadium {
namespace {

using namespace three;

constexpr float kHeight = 1;
constexpr float kPanelLength = 16;
constexpr float kPanelShare = 0.25f;
constexpr float kStaySeconds = 12;

MeshData buildFace(float half, float distance) {
    MeshData mesh;
    // The repeats are rounded so that no panel is cut off at an end: 115 m / 16 gives 7, and 77 m
    // / 16 gives 5.
    mesh.addQuad({-half, kHeight, distance}, {half, kHeight, distance}, {-half, 0, distance},
                 {half, 0, distance}, kWhite, {{0, 0}, {std::round(2 * half / kPanelLength), kPanelShare}});
    return mesh;
}

MeshData buildCasing(float half, float distance) {
    MeshData mesh;
    mesh.addBox({-half, 0, distance + 0.1f}, {half, kHeight + 0.03f, distance + 0.4f}, Color::rgb(0x10151F));
    return mesh;
}

/// Behind the boards the ground is paved.
MeshData buildWalkway(float half, float distance) {
    constexpr float kWidth = 4;
    MeshData mesh;
    // The outer edge is longer by kWidth at both ends, so neighbouring strips meet along a
    // diagonal at the corners.
    mesh.addQuad({-half - kWidth, 0, distance + kWidth}, {half + kWidth, 0, distance + kWidth},
                 {-half, 0, distance}, {half, 0, distance}, Color::rgb(0x1A2638));
    return mesh;
}

}  // namespace

void addBoards(SceneObject& parent) {
    const TexturePtr panels =
        makeTexture({.paint = paintPicture("stadium/boards"), .repeats = true, .halvings = 2});
    for (int side = 0; side < 4; ++side) {
        const bool behindGoal = side % 2;
        // Odd sides are turned onto the x axis, so length and distance swap.
        const float half = behindGoal ? kBoardLine.y : kBoardLine.x;
        const float distance = behindGoal ? kBoardLine.x : kBoardLine.y;
        SceneObject& board = parent.addChild("Board");
        board.rotation.y = 90.0f * side;
        board.add<MeshRenderer>(makeMesh([=] { return buildFace(half, distance); }), Material{panels});
        board.add<MeshRenderer>(makeMesh([=] { return buildCasing(half, distance); }), Material{});
        board.add<MeshRenderer>(makeMesh([=] { return buildWalkway(half, distance); }),
                                Material{.pass = RenderPass::Ground});
        auto& control = board.add<BannerControl>();
        control.stayTime = behindGoal ? kStaySeconds / 2 : kStaySeconds;
    }
}

}  // namespace ozm::stadium
