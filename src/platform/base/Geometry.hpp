/*
 * Describes a rectangle by two corners and derives size, centre and overlap from them. Nothing
 * reorders the corners, so a rectangle whose max lies below its min can exist and counts as empty.
 */
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ozm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An upright rectangle. In the interface y points up, so `min` is the bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }

    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // Rectangles that lie apart give a max below the min, which empty() detects: x from 0 to 2 and
    // from 3 to 5 yields min 3 and max 2. Touching edges give zero width, hence no overlap.
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace ozm
