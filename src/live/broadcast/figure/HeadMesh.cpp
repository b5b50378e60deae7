/*
 * Shapes the neck, head and hair as sheets bent round one table of skull slices. Skin and hair
 * both find their place on the scalp through the same lookup and use the same columns, so the hair
 * lies evenly over the skin at either detail. Hair is the scalp pushed outwards by a depth that
 * depends on the style, and ends at a hairline that other code can ask for too. Ears and a bun are
 * separate small lumps.
 */
#include "live/broadcast/figure/HeadMesh.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <span>

#include "live/broadcast/figure/Atlas.hpp"
#include "live/broadcast/figure/Rig.hpp"

namespace ozm::figure {
namespace {

using three::MeshData;
using three::Vertex;

constexpr float kCrown = 1.775f;
constexpr Vec3 kMiddle{0, 1.67f, 0.005f};
constexpr three::JointBlend kOnHead{rig::Head, rig::Head};

/// A level slice through the head: its height, half its width, and how far it reaches ahead and behind.
struct Slice {
    float height;
    float halfWidth;
    float front;
    float back;
};

// Heights must fall from `kCrown` downwards, because `skullPoint` searches for the first slice at
// or below a height. The neck goes on below the top of the trunk, at 1.512, so no gap shows
// between them.
constexpr Slice kSkull[]{
    {kCrown, 0.002f, 0.002f, 0.002f}, {1.767f, 0.036f, 0.042f, 0.044f}, {1.748f, 0.062f, 0.074f, 0.076f},
    {1.718f, 0.079f, 0.097f, 0.097f}, {1.682f, 0.084f, 0.106f, 0.103f}, {1.658f, 0.083f, 0.101f, 0.100f},
    {1.620f, 0.080f, 0.105f, 0.086f}, {1.602f, 0.077f, 0.106f, 0.076f}, {1.572f, 0.070f, 0.104f, 0.066f},
    {1.542f, 0.060f, 0.098f, 0.062f}, {1.526f, 0.055f, 0.060f, 0.062f}, {1.500f, 0.054f, 0.046f, 0.063f},
    {1.460f, 0.060f, 0.052f, 0.068f}};
constexpr float kFarHeights[]{kCrown, 1.748f, 1.682f, 1.560f, 1.480f};

/// Columns crowd together at the face, where the shape matters. Degrees to his left from the nose.
constexpr float kNearAngles[]{-180, -155, -130, -108, -88, -68, -50, -34, -20, -10, 0,
                              10,   20,   34,   50,   68,  88,  108, 130, 155, 180};
constexpr float kFarAngles[]{-180, -120, -60, 0, 60, 120, 180};

// Interpolates between the two slices around a height. At 1.560 these are 1.572 and 1.542, so
// `share` is 0.4 and half the width is 0.066. The search leaves out the first and last slice, so
// there is always one above, and a height under the table falls back on the last pair.
Vec3 skullPoint(float degrees, float height) {
    const auto below = std::find_if(std::begin(kSkull) + 1, std::end(kSkull) - 1,
                                    [&](const Slice& slice) { return slice.height <= height; });
    const Slice& above = *(below - 1);
    const float share = (above.height - height) / (above.height - below->height);
    const auto size = [&](float Slice::*part) { return std::lerp(above.*part, (*below).*part, share); };
    const float ahead = std::cos(glm::radians(degrees));
    // Front and back are two half ellipses of different depth. They meet at the sides, where
    // `ahead` is 0.
    return {-std::sin(glm::radians(degrees)) * size(&Slice::halfWidth), height,
            ahead * size(ahead > 0 ? &Slice::front : &Slice::back)};
}

Vertex skinVertex(float degrees, float height) {
    // The nose is a ridge that fades out 14 degrees to either side, grows from 1.685 downwards and
    // breaks off between 1.62 and 1.6. On the near mesh the row at 1.620 carries most of it.
    const float nose =
        ramp(std::abs(degrees), 14, 0) * ramp(height, 1.685f, 1.615f) * ramp(height, 1.6f, 1.62f);
    return {skullPoint(degrees, height) + Vec3{0, 0, 0.02f * nose},
            atlas::kHead.uv(degrees / 360 + 0.5f, height),
            kWhite,
            {rig::Chest, rig::Head, ramp(height, 1.47f, 1.54f)}};
}

/// A small egg, all of the colour at `uv`.
void addLump(MeshData& mesh, Vec3 centre, Vec3 radii, Vec2 uv, int sides) {
    const int rings = sides / 2 + 1;
    mesh.addSheet(sides, rings, [&](int column, int row) {
        const float around = glm::radians(360.0f * column / sides);
        const float down = glm::radians(180.0f * row / rings);
        const Vec3 out{-std::sin(around) * std::sin(down), std::cos(down), std::cos(around) * std::sin(down)};
        return Vertex{centre + out * radii, uv, kWhite, kOnHead};
    });
}

/// How far the hair stands off the scalp at a point.
float hairDepth(HairStyle style, Vec3 at) {
    // The depth is measured in metres. A `SidePart` is 0.017 deep on top at his left and 0.035
    // beyond the parting. A `Mohawk` has a ridge of 0.046, and elsewhere its depth is -0.004,
    // which hides the sheet under the skin.
    const float onTop = ramp(at.y, 1.68f, 1.75f);
    const float curls = std::sin(at.x * 130) * std::sin(at.z * 110 + at.y * 150);
    switch (style) {
        case HairStyle::Short: return 0.008f + 0.012f * onTop;
        case HairStyle::SidePart: return 0.009f + onTop * (0.008f + 0.018f * ramp(at.x, -0.045f, -0.01f));
        case HairStyle::Quiff: return 0.006f + onTop * (0.012f + 0.034f * ramp(at.z, -0.01f, 0.07f));
        case HairStyle::Curly: return 0.018f + 0.012f * onTop + 0.007f * curls;
        case HairStyle::Afro: return 0.05f + 0.012f * onTop + 0.004f * curls;
        case HairStyle::Long: return 0.016f + 0.022f * ramp(at.y, 1.66f, 1.54f);
        case HairStyle::Mohawk:
            return 0.05f * ramp(std::abs(at.x), 0.04f, 0.012f) * ramp(at.y, 1.6f, 1.7f) - 0.004f;
        default: return 0.008f;
    }
}

void addHair(MeshData& mesh, HairStyle style, std::span<const float> angles, int rows) {
    mesh.addSheet(static_cast<int>(angles.size()) - 1, rows, [&](int column, int row) {
        const float degrees = angles[column];
        const float flowing = style == HairStyle::Long ? ramp(std::abs(degrees), 45, 80) : 0;
        // Long hair keeps the hairline over the face, and from 80 degrees round it falls to 1.52.
        const float edge = std::lerp(hairline(std::abs(degrees)), 1.52f, flowing);
        // The last row tucks the hair in at the hairline.
        const float share = std::min(row / (rows - 0.7f), 1.0f);
        // Squaring the share crowds the rows at the crown, where the skull curves most.
        const Vec3 scalp = skullPoint(degrees, std::lerp(kCrown, edge, share * share));
        // Below the middle of the head the direction is level, so long hair stands away from the
        // neck instead of being pushed down.
        const Vec3 outwards =
            glm::normalize(scalp - Vec3{kMiddle.x, std::min(kMiddle.y, scalp.y), kMiddle.z});
        const float depth = row == rows ? -0.002f : hairDepth(style, scalp);
        const float shine = 1.15f - 0.35f * share;
        return Vertex{scalp + outwards * depth,
                      atlas::kHair.uv(std::abs(degrees) / 180, 1 - share),
                      {shine, shine, shine},
                      kOnHead};
    });
}

}  // namespace

float hairline(float degrees) {
    constexpr float kForehead = 1.728f;
    const float temple = 0.052f * ramp(degrees, 42, 72);
    const float nape = 0.085f * ramp(degrees, 95, 135);
    return kForehead - temple - nape;
}

void addHead(MeshData& mesh, HairStyle hair, Detail detail) {
    const bool near = detail == Detail::Near;
    const std::span<const float> angles = near ? std::span<const float>(kNearAngles) : kFarAngles;
    const int slices = static_cast<int>(near ? std::size(kSkull) : std::size(kFarHeights));
    mesh.addSheet(static_cast<int>(angles.size()) - 1, slices - 1, [&](int column, int row) {
        return skinVertex(angles[column], near ? kSkull[row].height : kFarHeights[row]);
    });
    if (near) {
        for (const float side : {1.0f, -1.0f}) {
            // An ear takes its colour from a single point on the front of the neck.
            addLump(mesh, {0.083f * side, 1.642f, -0.006f}, {0.01f, 0.029f, 0.017f},
                    atlas::kHead.uv(0.5f, 1.5f), 6);
        }
    }
    // A buzz cut is only painted on.
    if (hair > HairStyle::Buzz) addHair(mesh, hair, angles, near ? 8 : 3);
    if (hair == HairStyle::Bun) {
        addLump(mesh, {0, 1.765f, -0.095f}, Vec3(0.04f), atlas::kHair.uv(0.5f, 0.5f), near ? 8 : 4);
    }
}

}  // namespace ozm::figure
