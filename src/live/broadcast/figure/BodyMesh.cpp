/*
 * Builds the rest-pose mesh of a footballer by sweeping outlines down tables of slices for the
 * trunk, arms, legs and boots, and has the head added to the same mesh. The requested detail picks
 * the slices and the number of sides, and a callback then turns a slice and a share of the way
 * round into a vertex with a position, a place in the atlas and two joints. Right and left limbs
 * come from the same tables, with a `side` of 1 or -1. Slice heights double as atlas heights, so
 * shape and paint have to move together.
 */
#include "live/broadcast/figure/BodyMesh.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

#include "live/broadcast/figure/Atlas.hpp"
#include "live/broadcast/figure/HeadMesh.hpp"
#include "live/broadcast/figure/Rig.hpp"

namespace ozm::figure {
namespace {

using three::JointBlend;
using three::MeshData;
using three::Vertex;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// A level slice through a part of the body.
struct Slice {
    float height;
    float halfWidth;
    float halfDepth;
    /// How far its centre lies ahead of the bone.
    float ahead = 0;
    /// `Near` for a slice that only the near mesh needs.
    Detail detail = Detail::Far;
};

constexpr Detail kFine = Detail::Near;

// Slices run from top to bottom, as `addTube` joins neighbours in table order. The first and last
// carry no `kFine`, so that both meshes end at the same heights; the limb tables keep to this too.
constexpr Slice kTrunk[]{{1.512f, 0.062f, 0.060f, -0.008f},
                         {1.486f, 0.115f, 0.076f, -0.010f, kFine},
                         {1.445f, 0.186f, 0.090f, -0.006f},
                         {1.390f, 0.192f, 0.112f, 0.004f, kFine},
                         {1.310f, 0.178f, 0.122f, 0.010f},
                         {1.200f, 0.162f, 0.114f, 0.008f, kFine},
                         {1.080f, 0.150f, 0.106f, 0.004f},
                         {1.000f, 0.162f, 0.114f, 0, kFine},
                         {atlas::kShirtHem, 0.178f, 0.124f, -0.004f},
                         {0.922f, 0.170f, 0.116f, -0.006f, kFine},
                         {0.860f, 0.160f, 0.110f, -0.010f, kFine},
                         {0.800f, 0.050f, 0.050f}};

// The slice at 1.214 sits 6 mm under the sleeve's hem and is 9 mm narrower on each side, which
// makes the cloth stand off the arm. It must stay below `kSleeveHem`, or the tube folds back on
// itself.
constexpr Slice kArm[]{{1.456f, 0.012f, 0.016f},
                       {1.440f, 0.040f, 0.048f, 0, kFine},
                       {1.392f, 0.057f, 0.064f},
                       {1.320f, 0.057f, 0.062f, 0, kFine},
                       {atlas::kSleeveHem, 0.053f, 0.058f},
                       {1.214f, 0.044f, 0.050f, 0, kFine},
                       {1.165f, 0.040f, 0.044f, 0, kFine},
                       {1.130f, 0.039f, 0.041f},
                       {1.070f, 0.042f, 0.045f, 0, kFine},
                       {0.980f, 0.033f, 0.036f, 0, kFine},
                       {atlas::kWrist, 0.023f, 0.028f},
                       {0.830f, 0.025f, 0.047f, 0.006f},
                       {0.770f, 0.020f, 0.038f, 0.002f, kFine},
                       {0.735f, 0.004f, 0.012f}};

// The shorts end in the same kind of step: half the width falls from 0.089 to 0.070 within 6 mm.
// The far mesh lacks that slice and tapers evenly to the one at 0.500.
constexpr Slice kLeg[]{{0.975f, 0.050f, 0.070f},
                       {0.880f, 0.090f, 0.108f, -0.004f},
                       {0.750f, 0.097f, 0.106f, 0.004f, kFine},
                       {atlas::kShortsHem, 0.089f, 0.097f, 0.006f},
                       {0.604f, 0.070f, 0.079f, 0.006f, kFine},
                       {0.545f, 0.060f, 0.067f, 0.006f, kFine},
                       {0.500f, 0.055f, 0.060f, 0.008f},
                       {0.450f, 0.052f, 0.056f, 0, kFine},
                       {0.350f, 0.059f, 0.067f, -0.012f},
                       {0.240f, 0.046f, 0.051f, -0.006f, kFine},
                       {0.130f, 0.033f, 0.037f, -0.002f, kFine},
                       {0.060f, 0.034f, 0.042f}};

/// A boot lies flat: `height` is the distance ahead of the ankle, and the depth is its thickness.
constexpr Slice kBoot[]{{0.205f, 0.008f, 0.006f, 0.018f},  {0.180f, 0.032f, 0.020f, 0.022f, kFine},
                        {0.120f, 0.047f, 0.029f, 0.029f},  {0.050f, 0.044f, 0.044f, 0.044f, kFine},
                        {-0.030f, 0.042f, 0.052f, 0.052f}, {-0.060f, 0.030f, 0.042f, 0.046f, kFine},
                        {-0.072f, 0.004f, 0.010f, 0.040f}};

/// Joins slices into a closed tube. `at` makes the vertex that lies `around` (0 to 1) a slice.
void addTube(MeshData& mesh, std::span<const Slice> slices, Detail detail, int sides,
             const std::function<Vertex(const Slice&, float around)>& at) {
    // `Far` is the lower value, so a far mesh keeps only the far slices and a near mesh keeps both
    // kinds.
    std::vector<Slice> kept;
    for (const Slice& slice : slices) {
        if (slice.detail <= detail) kept.push_back(slice);
    }
    // The sheet counts the strips between vertices, hence one less than the slices. The last
    // column has `around` at 1: it lies where column 0 does, but takes the other edge of the
    // patch, so the paint does not run backwards across the seam.
    mesh.addSheet(sides, static_cast<int>(kept.size()) - 1,
                  [&](int column, int row) { return at(kept[row], static_cast<float>(column) / sides); });
}

/// The point of a slice that lies `turns` to his left from straight ahead.
Vec3 outline(const Slice& slice, float turns) {
    // x grows to his right, so a quarter turn gives -halfWidth, his left side.
    return {-std::sin(turns * kFullTurn) * slice.halfWidth, slice.height,
            slice.ahead + std::cos(turns * kFullTurn) * slice.halfDepth};
}

/// Passes from the joint `above` to the joint `below` within `span` of a height.
JointBlend handOver(rig::Joint above, rig::Joint below, float height, float span, float at) {
    // The last value is the share of `below`: 0 from `height + span` upwards and 1 from `height -
    // span` downwards. For the trunk, 1.1 and 0.18 leave everything above 1.28 to the chest and
    // everything under 0.92 to the hips.
    return {static_cast<float>(above), static_cast<float>(below), ramp(at, height + span, height - span)};
}

void addTrunk(MeshData& mesh, Detail detail) {
    // Taking off a quarter turn starts the patch at his right side, which puts the chest at a
    // quarter as the atlas demands.
    addTube(mesh, kTrunk, detail, detail == kFine ? 20 : 8, [](const Slice& slice, float around) {
        return Vertex{outline(slice, around - 0.25f), atlas::kTrunk.uv(around, slice.height), kWhite,
                      handOver(rig::Chest, rig::Hips, 1.1f, 0.18f, slice.height)};
    });
}

void addArm(MeshData& mesh, Detail detail, float side) {
    const rig::Joint upper = rig::onSide(rig::RightArm, side);
    const rig::Joint lower = rig::onSide(rig::RightForearm, side);
    const atlas::Patch& patch = side > 0 ? atlas::kRightArm : atlas::kLeftArm;
    addTube(mesh, kArm, detail, detail == kFine ? 10 : 5, [&](const Slice& slice, float around) {
        // The cap of the shoulder stays with the chest, and is drawn in towards the neck.
        const float cap = ramp(slice.height, 1.4f, 1.47f);
        const Vec3 bone{rig::kRest[upper].position.x - 0.03f * side * cap, 0, 0};
        // A vertex can follow only two joints, so the arm is split at 1.3. The shoulder's passage
        // is over by 1.38, so the arm already follows `upper` alone when the elbow's formula takes
        // over.
        const JointBlend joints =
            slice.height > 1.3f ? handOver(rig::Chest, upper, 1.45f, 0.07f, slice.height)
                                : handOver(upper, lower, rig::kRest[lower].position.y, 0.06f, slice.height);
        // The quarter turn puts the seam on the inner side of either arm and the middle of the
        // patch on the outer side. Both arms still go round in the same sense, so their triangles
        // face the same way.
        return Vertex{bone + outline(slice, around + 0.25f * side), patch.uv(around, slice.height), kWhite,
                      joints};
    });
}

void addLeg(MeshData& mesh, Detail detail, float side) {
    const rig::Joint thigh = rig::onSide(rig::RightThigh, side);
    const rig::Joint shin = rig::onSide(rig::RightShin, side);
    const Vec3 bone{rig::kRest[thigh].position.x, 0, 0};
    addTube(mesh, kLeg, detail, detail == kFine ? 12 : 6, [&](const Slice& slice, float around) {
        const JointBlend joints =
            slice.height > 0.7f ? handOver(rig::Hips, thigh, 0.91f, 0.1f, slice.height)
                                : handOver(thigh, shin, rig::kRest[shin].position.y, 0.07f, slice.height);
        // Both legs share one patch and are turned, not mirrored. A quarter of the way across it
        // is the back of the right leg but the front of the left.
        return Vertex{bone + outline(slice, around + 0.25f * side), atlas::kLeg.uv(around, slice.height),
                      kWhite, joints};
    });

    const auto foot = static_cast<float>(rig::onSide(rig::RightFoot, side));
    addTube(mesh, kBoot, detail, detail == kFine ? 10 : 4, [&](const Slice& slice, float around) {
        // Half a turn puts the seam under the sole and the middle of the patch on top.
        const Vec3 upright = outline(slice, around + 0.5f);
        // Lays the tube down: its height becomes the distance forwards, and its depth becomes the
        // height above the ground. Swapping two axes alone would turn the boot inside out, so x is
        // negated as well. `ahead` is never less than `halfDepth` in the table, which keeps the
        // sole from going below 0.
        return Vertex{bone + Vec3{-upright.x, upright.z, upright.y},
                      atlas::kBoot.uv(around, slice.height),
                      kWhite,
                      {foot, foot}};
    });
}

}  // namespace

MeshData buildBody(HairStyle hair, Detail detail) {
    MeshData mesh;
    addHead(mesh, hair, detail);
    addTrunk(mesh, detail);
    for (const float side : {1.0f, -1.0f}) {
        addArm(mesh, detail, side);
        addLeg(mesh, detail, side);
    }
    return mesh;
}

}  // namespace ozm::figure
