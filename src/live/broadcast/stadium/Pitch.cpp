/*
 * Lays the pitch as one object with three meshes: the grass, the worn patches and the lines. The
 * layout is worked out in flat coordinates with the centre spot at the origin, and onGround()
 * lifts them into the scene at height 0. The grass takes its fine grain from a repeating texture,
 * and its mown stripes and floodlight from the colours of its vertices. Lines, arcs and spots are
 * all ribbons that share one narrow paint texture, so addLine() and addArc() must lay its u across
 * the ribbon.
 */
#include "live/broadcast/stadium/Pitch.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "live/broadcast/stadium/Noise.hpp"
#include "platform/render/three/Textures.hpp"
#include "platform/render/three/Visual.hpp"

namespace ozm::stadium {
namespace {

using namespace three;

constexpr float kGrassTile = 6;
constexpr int kGrassPixels = 512;
// Twenty stripes cover the pitch's length. buildGrass() lays 24, so two more lie beyond each goal
// line.
constexpr float kStripeWidth = starvane::kPitchLength / 20;
/// One stripe fades into the next over this distance, which keeps the edge from looking like stairs.
constexpr float kStripeEdge = 0.12f;

/// A line is the middle of a wider, clear ribbon, so that its edges stay smooth at any distance.
constexpr float kRibbonWidth = 0.9f;
constexpr float kLineWidth = 0.15f;

constexpr float kCircleRadius = 9.15f;
constexpr float kPenaltySpot = 11;
constexpr Vec2 kPenaltyArea{16.5f, 20.16f};
constexpr Vec2 kGoalArea{5.5f, 9.16f};

Vec3 onGround(Vec2 at) {
    return {at.x, 0, at.y};
}

Color grassAt(Vec2 at) {
    // Scaling by the pixel count gives each pixel a cell, and so a random value, of its own.
    const float blades = chance(at.x * kGrassPixels, at.y * kGrassPixels) - 0.5f;
    const float light = 1 + 0.2f * blades + 0.12f * blotches(at, 110) + 0.04f * blotches(at, 24);
    // Red takes the light squared, so bright spots lean towards yellow and dark ones towards
    // blue-green.
    return Color::rgb(0x52993B) * Color{light * light, light, light};
}

MeshData buildGrass() {
    constexpr int kStripes = 24;
    constexpr int kRows = 8;
    MeshData mesh;
    // Each stripe has two columns of points, 6 cm inside its edges: even columns on the left, odd
    // ones on the right. Its own cell therefore has an even shade, and the 12 cm cell up to the
    // next stripe makes the fade. For 24 stripes that is 48 columns of points, or 47 cells.
    mesh.addSheet(2 * kStripes - 1, kRows, [](int column, int row) {
        const int stripe = column / 2;
        const float across = column % 2 ? kStripeWidth - kStripeEdge / 2 : kStripeEdge / 2;
        const Vec2 at{(stripe - kStripes / 2) * kStripeWidth + across,
                      kHalfGround.y * (1 - 2.0f * row / kRows)};
        // The floodlights are aimed at the pitch, and fall off towards the stands.
        const Vec2 rim = glm::pow(glm::abs(at / kHalfGround), Vec2(4));
        const float mown = stripe % 2 ? 1 : 0.88f;
        // The fourth power keeps the middle even: halfway to the rim it is 0.06, which costs about
        // 0.01 of light, while at the rim it is 1 and costs 0.17.
        const float light = mown * (1.02f - 0.17f * (rim.x + rim.y) + 0.04f * (chance(column, row) - 0.5f));
        // Swapping row and column in chance() gives the red tint a pattern separate from that of
        // the light.
        return Vertex{
            onGround(at), at / kGrassTile, {light * (0.92f + 0.1f * chance(row, column)), light, light}};
    });
    return mesh;
}

void addLine(MeshData& mesh, Vec2 from, Vec2 to) {
    // The two ends must differ, as a line without length has no direction.
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2{-along.y, along.x} * (kRibbonWidth / 2);
    // Running on by half a line's width at both ends fills the outer corner where two lines meet
    // at a right angle.
    from -= along * (kLineWidth / 2);
    to += along * (kLineWidth / 2);
    mesh.addQuad(onGround(from - side), onGround(from + side), onGround(to - side), onGround(to + side),
                 kWhite);
}

void addArc(MeshData& mesh, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    // Column 0 is the inner edge of the ribbon and column 1 the outer, each 0.45 m from the
    // radius. The column also serves as u, which puts the paint on the radius itself.
    mesh.addSheet(1, steps, [&](int column, int row) {
        const float angle = glm::radians(std::lerp(fromDegrees, toDegrees, static_cast<float>(row) / steps));
        const float reach = radius + kRibbonWidth * (column - 0.5f);
        return Vertex{onGround(centre + Vec2{std::cos(angle), std::sin(angle)} * reach), {column, 0}};
    });
}

void addSpot(MeshData& mesh, Vec2 centre) {
    // The painted band is 0.15 m wide around a radius of 0.075 m, so it reaches from the centre to
    // 0.15 m and fills the disc.
    addArc(mesh, centre, kLineWidth / 2, 0, 360, 10);
}

// `end` is 1 or -1 and mirrors every x coordinate and the direction of the corner arcs.
void addEndMarkings(MeshData& mesh, float end) {
    const float goalLine = kHalfPitch.x * end;
    addLine(mesh, {goalLine, -kHalfPitch.y}, {goalLine, kHalfPitch.y});
    for (const Vec2 area : {kPenaltyArea, kGoalArea}) {
        const float front = goalLine - area.x * end;
        addLine(mesh, {front, -area.y}, {front, area.y});
        addLine(mesh, {goalLine, area.y}, {front, area.y});
        addLine(mesh, {goalLine, -area.y}, {front, -area.y});
    }
    const Vec2 spot{goalLine - kPenaltySpot * end, 0};
    // The angle that points from this goal line towards the centre spot.
    const float infield = end > 0 ? 180 : 0;
    // The arc shows only outside the penalty area. Its front lies 16.5 - 11 = 5.5 m from the spot,
    // and acos(5.5 / 9.15) is about 53 degrees to either side.
    const float halfArc = glm::degrees(std::acos((kPenaltyArea.x - kPenaltySpot) / kCircleRadius));
    addSpot(mesh, spot);
    addArc(mesh, spot, kCircleRadius, infield - halfArc, infield + halfArc, 20);
    addArc(mesh, {goalLine, kHalfPitch.y}, 1, infield, infield + 90 * end, 6);
    addArc(mesh, {goalLine, -kHalfPitch.y}, 1, infield, infield - 90 * end, 6);
}

MeshData buildLines() {
    MeshData mesh;
    addLine(mesh, {0, -kHalfPitch.y}, {0, kHalfPitch.y});
    addArc(mesh, {}, kCircleRadius, 0, 360, 64);
    addSpot(mesh, {});
    for (const float side : {1.0f, -1.0f}) {
        addLine(mesh, {-kHalfPitch.x, kHalfPitch.y * side}, {kHalfPitch.x, kHalfPitch.y * side});
        addEndMarkings(mesh, side);
    }
    return mesh;
}

Color paintAt(Vec2 at) {
    // The line takes 0.15 / 0.9, a sixth of the ribbon, or 8 of the texture's 48 pixels. The clear
    // part keeps the same colour, so blending at the edge brings in no other tint.
    return Color::rgb(0xF4F8F0).withAlpha(std::abs(at.x - 0.5f) < kLineWidth / kRibbonWidth / 2 ? 0.92f : 0);
}

/// Where the keepers stand and the penalties are taken, the grass is thin.
MeshData buildWear() {
    MeshData mesh;
    const auto addPatch = [&](Vec2 centre, Vec2 half) {
        // The corners go in the order that addLine() uses too: two along one edge, then the two
        // opposite them.
        mesh.addQuad(onGround(centre + Vec2{-half.x, half.y}), onGround(centre + half),
                     onGround(centre - half), onGround(centre + Vec2{half.x, -half.y}),
                     Color::rgb(0x9A9A52).withAlpha(0.26f));
    };
    for (const float end : {1.0f, -1.0f}) {
        addPatch({(kHalfPitch.x - 2) * end, 0}, {3, 4.5f});
        addPatch({(kHalfPitch.x - kPenaltySpot) * end, 0}, {1.4f, 1.1f});
    }
    return mesh;
}

}  // namespace

void addPitch(SceneObject& parent) {
    const TexturePtr grass = makeTexture(
        {.paint = paintPixels(kGrassPixels, kGrassPixels, grassAt), .repeats = true, .interpolated = false});
    const TexturePtr paint = makeTexture({.paint = paintPixels(48, 1, paintAt), .halvings = 3});
    SceneObject& pitch = parent.addChild("Pitch");
    pitch.add<MeshRenderer>(makeMesh(buildGrass), Material{.texture = grass, .pass = RenderPass::Ground});
    pitch.add<MeshRenderer>(makeMesh(buildWear),
                            Material{.texture = makeSoftSpot(), .pass = RenderPass::Decal});
    pitch.add<MeshRenderer>(makeMesh(buildLines), Material{.texture = paint, .pass = RenderPass::Decal});
}

}  // namespace ozm::stadium
