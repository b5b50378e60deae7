#pragma once

#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

/// The shape of a box's edge, in pixels.
struct CornerShape {
    int radius = 0;
    /// 0 fills the box.
    float stroke = 0;
    int feather = 0;

    /// How far into the box the corner reaches.
    int reach() const;
};

/// The top left corner in white, with one more row and column that continue its edges.
Bitmap rasteriseCorner(const CornerShape& shape);
void roundCorners(Bitmap& bitmap, int radius);

}  // namespace ozm
