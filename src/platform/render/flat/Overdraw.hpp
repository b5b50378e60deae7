#pragma once

#include <vector>

#include "platform/render/flat/Quad.hpp"

namespace ozm {

/// A frame in two passes. The opaque quads come first; they never overlap and need no blending.
struct QuadPasses {
    std::vector<Quad> opaque;
    std::vector<Quad> blended;
};

/// Cuts away whatever large opaque quads hide. Without a GPU, a frame costs what it fills.
QuadPasses withoutOverdraw(const std::vector<Quad>& bottomFirst);

}  // namespace ozm
