#include "platform/render/flat/Overdraw.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace ozm {
namespace {

/// Cutting around anything smaller costs more in triangles than it saves in pixels.
constexpr float kSmallestCoverPixels = 6000;

/// What is left of `whole` around a hole inside it. Some of the four may be empty.
std::array<Rect, 4> around(const Rect& whole, const Rect& hole) {
    return {{{whole.min, {whole.max.x, hole.min.y}},
             {{whole.min.x, hole.max.y}, whole.max},
             {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
             {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}}};
}

void addUncovered(const Quad& quad, const Rect& part, std::span<const Rect> covers, std::vector<Quad>& pass) {
    if (part.empty()) return;
    const auto cover = std::ranges::find_if(covers, [&](const Rect& other) { return other.overlaps(part); });
    if (cover == covers.end()) {
        pass.push_back(part == quad.area ? quad : quad.cropped(part));
        return;
    }
    for (const Rect& rest : around(part, cover->intersection(part))) {
        addUncovered(quad, rest, {cover + 1, covers.end()}, pass);
    }
}

/// A cover is drawn first, so it may lie only on quads that can be cut away from under it.
std::vector<bool> findCovers(const std::vector<Quad>& quads) {
    std::vector<bool> isCover;
    std::vector<Rect> uncuttable;
    for (const Quad& quad : quads) {
        if (!quad.canBeCropped()) uncuttable.push_back(quad.bounds().intersection(quad.clip));
        const Rect& core = quad.opaque;
        isCover.push_back(
            quad.canBeCropped() && !core.empty() && core.width() * core.height() >= kSmallestCoverPixels &&
            std::ranges::none_of(uncuttable, [&](const Rect& below) { return below.overlaps(core); }));
    }
    return isCover;
}

}  // namespace

QuadPasses withoutOverdraw(const std::vector<Quad>& bottomFirst) {
    const std::vector<bool> isCover = findCovers(bottomFirst);
    QuadPasses passes;
    passes.blended.reserve(bottomFirst.size());
    std::vector<Rect> covers;
    for (std::size_t i = bottomFirst.size(); i-- > 0;) {
        const Quad& quad = bottomFirst[i];
        if (isCover[i]) {
            addUncovered(quad, quad.opaque, covers, passes.opaque);
            for (const Rect& rim : around(quad.area, quad.opaque))
                addUncovered(quad, rim, covers, passes.blended);
            covers.push_back(quad.opaque);
        } else if (quad.canBeCropped()) {
            addUncovered(quad, quad.area, covers, passes.blended);
        } else {
            passes.blended.push_back(quad);
            if (quad.custom && !quad.opaque.empty()) covers.push_back(quad.opaque);
        }
    }
    std::ranges::reverse(passes.blended);
    std::ranges::sort(passes.opaque, {}, [](const Quad& quad) { return quad.source.texture; });
    return passes;
}

}  // namespace ozm
