/*
 * Computes how much of each pixel lies within a box's edge. rasteriseCorner paints that coverage
 * in white, ready to be tinted, and roundCorners uses it to fade the corners of an existing
 * bitmap. Both measure a depth with depthInside and turn it into a factor from 0 to 1.
 */
#include "platform/render/flat/Corners.hpp"

#include <algorithm>
#include <cmath>

namespace ozm {
namespace {

constexpr float kHalfPixel = 0.5f;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

/// How far the middle of a pixel lies inside a shape whose top left corner is rounded.
float depthInside(int x, int y, int radius) {
    const Vec2 toCentre = Vec2(radius - x, radius - y) - kHalfPixel;
    const bool isInCorner = toCentre.x > 0 && toCentre.y > 0;
    // Outside the corner's square the nearest straight edge counts. With radius 4, pixel (0, 0)
    // has depth 4 - 4.95 = -0.95 and no coverage, while (4, 0) has depth 0.5 and full coverage.
    return static_cast<float>(radius) -
           (isInCorner ? std::hypot(toCentre.x, toCentre.y) : std::max(toCentre.x, toCentre.y));
}

float sharpEdge(float depth) {
    return std::clamp(depth + kHalfPixel, 0.0f, 1.0f);
}

float softEdge(float depth, int feather) {
    const float amount = std::clamp(depth / static_cast<float>(feather), 0.0f, 1.0f);
    return amount * amount * (3 - 2 * amount);
}

// Pixels are premultiplied, so alpha and colour are scaled alike.
std::uint32_t faded(std::uint32_t pixel, float factor) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        result |= static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 0xFF) * factor + kHalfPixel)
                  << shift;
    }
    return result;
}

}  // namespace

int CornerShape::reach() const {
    return std::max({radius, feather, static_cast<int>(std::ceil(stroke))});
}

Bitmap rasteriseCorner(const CornerShape& shape) {
    const int side = shape.reach() + 1;
    Bitmap bitmap{side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float depth = depthInside(x, y, std::max(shape.radius, shape.feather));
            const float outer = shape.feather > 0 ? softEdge(depth, shape.feather) : sharpEdge(depth);
            // With a stroke of 2, depths 0.5 and 1.5 stay and 2.5 is cut, leaving a line two
            // pixels wide.
            const float hole = shape.stroke > 0 ? sharpEdge(depth - shape.stroke) : 0;
            bitmap.pixels.push_back(faded(kOpaqueWhite, outer * (1 - hole)));
        }
    }
    return bitmap;
}

// The radius may be at most half of either side, or the mirrored squares would overlap and fade
// pixels twice.
void roundCorners(Bitmap& bitmap, int radius) {
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const float coverage = sharpEdge(depthInside(x, y, radius));
            for (const int row : {y, bitmap.height - 1 - y}) {
                for (const int column : {x, bitmap.width - 1 - x}) {
                    std::uint32_t& pixel =
                        bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width + column];
                    pixel = faded(pixel, coverage);
                }
            }
        }
    }
}

}  // namespace ozm
