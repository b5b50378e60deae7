#pragma once

#include <vector>

#include "platform/render/flat/Quad.hpp"
#include "platform/render/flat/RasterCache.hpp"

namespace ozm {

/// Turns a frame's items into clipped quads on whole pixels, in the same order.
std::vector<Quad> makeQuads(const DrawList& items, PixelSize frame, RasterCache& rasters);

}  // namespace ozm
