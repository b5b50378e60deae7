#include "live/broadcast/overlay/TagSpacing.hpp"

#include <algorithm>
#include <numeric>

namespace ozm {
namespace {

/// What rounding leaves of a tag that has just risen above another.
constexpr float kRoundingRoom = 0.01f;

/// The first settled tag that the rectangle comes closer to than the gap, if any.
const Rect* firstCovered(const Rect& rect, const std::vector<Rect>& settled, float gap) {
    const Rect near = rect.grown(gap - kRoundingRoom);
    const auto covered =
        std::ranges::find_if(settled, [&](const Rect& other) { return near.overlaps(other); });
    return covered == settled.end() ? nullptr : &*covered;
}

bool coversAny(const Rect& rect, const std::vector<Rect>& settled) {
    return std::ranges::any_of(settled, [&](const Rect& other) { return rect.overlaps(other); });
}

/// The player on the ball first, then the nearer players.
std::vector<std::size_t> keepingOrder(std::span<const TagPlace> tags) {
    std::vector<std::size_t> order(tags.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        if (tags[a].inFocus != tags[b].inFocus) return tags[a].inFocus;
        return tags[a].depth < tags[b].depth;
    });
    return order;
}

}  // namespace

std::vector<TagGiving> spaceTags(std::span<const TagPlace> tags, float gap, float maxLift) {
    std::vector<TagGiving> giving(tags.size());
    std::vector<Rect> settled;
    for (const std::size_t index : keepingOrder(tags)) {
        const Rect& home = tags[index].rect;
        float lift = 0;
        // Each rise clears one more settled tag, so there are at most as many rises as settled tags.
        const Rect* covered = firstCovered(home, settled, gap);
        for (std::size_t rises = 0; covered && rises < settled.size() && lift <= maxLift; ++rises) {
            lift = covered->max.y + gap - home.min.y;
            covered = firstCovered(home.moved({0, lift}), settled, gap);
        }
        if (covered || lift > maxLift) {
            giving[index].faded = true;
            continue;
        }
        giving[index].lift = lift;
        settled.push_back(home.moved({0, lift}));
    }
    return giving;
}

void keepReadableApart(std::span<const TagPlace> tags, std::span<const TagGiving> giving,
                       std::span<TagShown> shown, float readable, float faded) {
    std::vector<Rect> drawn;
    for (const std::size_t index : keepingOrder(tags)) {
        TagShown& tag = shown[index];
        if (tag.alpha < readable) continue;
        const Rect& home = tags[index].rect;
        if (coversAny(home.moved({0, tag.lift}), drawn)) {
            const bool placeIsFree =
                !giving[index].faded && !coversAny(home.moved({0, giving[index].lift}), drawn);
            if (!placeIsFree) {
                tag.alpha = faded;
                continue;
            }
            tag.lift = giving[index].lift;
        }
        drawn.push_back(home.moved({0, tag.lift}));
    }
}

}  // namespace ozm
