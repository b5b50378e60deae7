/*
 * Builds the goals from bars and sheets of netting, and the corner flags from a pole and a rippled
 * cloth. A goal is modelled once in its own frame and turned round for the other end, so both nets
 * point away from the pitch. The cord texture is shared by both goals and the cloth mesh by all
 * flags, while each bar and each net has a renderer with bounds of its own.
 */
#include "live/broadcast/stadium/Goals.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "live/broadcast/stadium/Pitch.hpp"
#include "platform/render/three/Textures.hpp"
#include "platform/render/three/Visual.hpp"
#include "platform/scene/Tweens.hpp"

namespace ozm::stadium {
namespace {

using namespace three;

constexpr float kPostRadius = 0.07f;
// Measured to the middle of a post, so that the gap between the posts' inner faces is exactly
// kGoalWidth. The bar's height works the same way.
constexpr float kHalfMouth = starvane::kGoalWidth / 2 + kPostRadius;
constexpr float kBarHeight = starvane::kGoalHeight + kPostRadius;
constexpr float kDepth = starvane::kGoalDepth;
constexpr float kNetMesh = 0.2f;

/// Each bar is an actor of its own, to get a smooth outline and still be in order with the players.
void addBar(SceneObject& parent, Vec3 from, Vec3 to, float radius, Color color) {
    const MeshPtr mesh = makeMesh([=] {
        MeshData bar;
        bar.addBar(from, to, radius, color);
        return bar;
    });
    // `from` and `to` lie on the bar's middle line, so the bounds are widened by the radius. The
    // minimum and maximum let the ends come in either order.
    parent.add<MeshRenderer>(mesh, Material{.pass = RenderPass::Actor, .lit = true},
                             Bounds{glm::min(from, to) - radius, glm::max(from, to) + radius});
}

Color cordAt(Vec2 at) {
    // A tile is one mesh of the net, so the cord is 0.125 * 0.2 m = 2.5 cm thick. Only two edges
    // are painted, because the next tile supplies the other two.
    constexpr float kCord = 0.125f;
    return kWhite.withAlpha(at.x < kCord || at.y < kCord ? 0.9f : 0.04f);
}

/// One side of a net, which sags a little by `sag` in its middle.
void addNetting(SceneObject& goal, const TexturePtr& cord, Vec3 corner, Vec3 across, Vec3 down, Vec3 sag) {
    const MeshPtr mesh = makeMesh([=] {
        constexpr int kCells = 4;
        MeshData net;
        net.addSheet(kCells, kCells, [&](int column, int row) {
            const Vec2 share = Vec2(column, row) / static_cast<float>(kCells);
            // The sine is 0 at the edges and 1 in the middle, so the net stays fixed to its frame
            // while the rest sags. A quarter of the way in on both axes, 0.71 * 0.71 gives half of
            // `sag`.
            const Vec2 slack = glm::sin(share * std::numbers::pi_v<float>);
            // Dividing the lengths in metres by kNetMesh keeps the squares the same size on every
            // panel. The coordinates go past 1, so the cord texture has to repeat.
            return Vertex{corner + across * share.x + down * share.y + sag * slack.x * slack.y,
                          share * Vec2{glm::length(across), glm::length(down)} / kNetMesh};
        });
        return net;
    });
    // `across` and `down` run along the axes, so two opposite corners are enough to bound the flat
    // panel.
    const Vec3 opposite = corner + across + down;
    goal.add<MeshRenderer>(mesh, Material{.texture = cord, .pass = RenderPass::Glass},
                           Bounds{glm::min(corner, opposite), glm::max(corner, opposite)});
}

/// The goal stands at its object's origin, with the net behind it at +x.
void addGoal(SceneObject& goal, const TexturePtr& cord) {
    constexpr Color kPaint{1.15f, 1.15f, 1.15f};
    constexpr Color kSteel = Color::rgb(0xB8C2CE);
    constexpr Vec3 kDown{0, -kBarHeight, 0};
    constexpr Vec3 kAcross{0, 0, 2 * kHalfMouth};
    // The crossbar runs on by one post radius at each end to cover the tops of the posts.
    addBar(goal, {0, kBarHeight, -kHalfMouth - kPostRadius}, {0, kBarHeight, kHalfMouth + kPostRadius},
           kPostRadius, kPaint);
    // The height equals the bar's radius, so it rests on the ground.
    addBar(goal, {kDepth, 0.03f, -kHalfMouth}, {kDepth, 0.03f, kHalfMouth}, 0.03f, kSteel);
    for (const float z : {kHalfMouth, -kHalfMouth}) {
        addBar(goal, {0, 0, z}, {0, kBarHeight, z}, kPostRadius, kPaint);
        addBar(goal, {0, 0.03f, z}, {kDepth, 0.03f, z}, 0.03f, kSteel);
        addBar(goal, {kDepth, 0, z}, {kDepth, kBarHeight, z}, 0.025f, kSteel);
        addNetting(goal, cord, {0, kBarHeight, z}, {kDepth, 0, 0}, kDown, {});
    }
    // The back bulges away from the mouth and the roof of the net hangs down, while the sides
    // above are flat.
    addNetting(goal, cord, {kDepth, kBarHeight, -kHalfMouth}, kAcross, kDown, {0.15f, 0, 0});
    addNetting(goal, cord, {0, kBarHeight, -kHalfMouth}, kAcross, {kDepth, 0, 0}, {0, -0.18f, 0});
}

MeshData buildFlag() {
    constexpr Color kCloth = Color::rgb(0xF7D21E);
    MeshData mesh;
    // Four cells by one need five columns of points. The cloth starts at the pole, at x = 0, and
    // its free end at 0.44 hangs 0.06 lower. The shade follows the ripple and stays between 0 and
    // 0.2.
    mesh.addSheet(4, 1, [&](int column, int row) {
        const float ripple = std::sin(column * 1.6f);
        return Vertex{{0.11f * column, 1.55f - 0.32f * row - 0.015f * column, 0.04f * ripple},
                      {},
                      kCloth.mixed(kBlack, 0.1f + 0.1f * ripple)};
    });
    return mesh;
}

/// Swings a flag to and fro.
class Flutter : public Component {
    void onEnable() override {
        // Set on every enable, so that the swing covers the whole way from -25 to 25 degrees. The
        // pole stands on the object's origin, so turning the object leaves it in place.
        object().rotation.y = -25;
        tweenRotation(object(), {0, 25, 0},
                      {.duration = 0.7f, .ease = Ease::InOut, .repeat = Repeat::PingPong});
    }
};

}  // namespace

void addGoals(SceneObject& parent) {
    const TexturePtr cord = makeTexture({paintPixels(16, 16, cordAt), true});
    for (const float end : {1.0f, -1.0f}) {
        SceneObject& goal = parent.addChild("Goal");
        goal.position.x = kHalfPitch.x * end;
        // Half a turn takes the net from +x to -x, behind the goal line at the other end.
        goal.rotation.y = end > 0 ? 0 : 180;
        addGoal(goal, cord);
    }
}

void addCornerFlags(SceneObject& parent) {
    const MeshPtr cloth = makeMesh(buildFlag);
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
        SceneObject& flag = parent.addChild("CornerFlag");
        flag.position = {kHalfPitch.x * corner.x, 0, kHalfPitch.y * corner.y};
        addBar(flag, {}, {0, 1.56f, 0}, 0.025f, kWhite);
        flag.add<MeshRenderer>(cloth, Material{.pass = RenderPass::Glass},
                               Bounds{{0, 1.1f, 0}, {0.45f, 1.6f, 0}});
        flag.add<Flutter>();
    }
}

}  // namespace ozm::stadium
