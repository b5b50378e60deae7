#pragma once

#include "platform/base/Geometry.hpp"

/// Where each part of a footballer lies on his texture. The meshes and the painter both go by this.
namespace ozm::figure::atlas {

inline constexpr Vec2 kSize{256, 512};
/// Paint runs this many pixels past each part, so that neighbours do not bleed in from a distance.
inline constexpr float kBleed = 8;

/// A part of the body, unrolled.
struct Patch {
    Rect pixels;
    /// The rest heights, in metres, of its upper and lower edge.
    float top;
    float bottom;

    /// `around` runs from 0 to 1 round the body.
    Vec2 uv(float around, float height) const {
        const Vec2 share{around, (top - height) / (top - bottom)};
        return (pixels.min + share * pixels.size()) / kSize;
    }
};

/// The face is in the middle.
inline constexpr Patch kHead{{{0, 0}, {256, 144}}, 1.78f, 1.45f};
/// From his right side: the chest is at a quarter, and the back at three quarters.
inline constexpr Patch kTrunk{{{0, 160}, {256, 336}}, 1.51f, 0.79f};
inline constexpr Patch kRightArm{{{8, 352}, {40, 512}}, 1.48f, 0.72f};
inline constexpr Patch kLeftArm{{{56, 352}, {88, 512}}, 1.48f, 0.72f};
/// The outside of a leg, and the top of a boot, are in the middle. A boot's height runs from toe to heel.
inline constexpr Patch kLeg{{{104, 352}, {152, 512}}, 0.98f, 0.04f};
inline constexpr Patch kBoot{{{168, 352}, {200, 512}}, 0.21f, -0.08f};
inline constexpr Patch kHair{{{216, 352}, {256, 512}}, 1, 0};

/// The rest heights at which one garment gives way to the next.
inline constexpr float kShirtHem = 0.93f;
inline constexpr float kSleeveHem = 1.22f;
inline constexpr float kWrist = 0.89f;
inline constexpr float kShortsHem = 0.61f;
inline constexpr float kSockTop = 0.44f;

}  // namespace ozm::figure::atlas
