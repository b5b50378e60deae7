/*
 * Fits a guide element to a widget that may move, change size or vanish. On enabling and in every
 * lateUpdate it looks the target up afresh among the widgets the Canvas shows, then lays blockers,
 * ring and bubble around the area found. The same pass notes when the target could last be tapped,
 * which decides whether the way out is offered.
 */
#include "tutorial/Spotlight.hpp"

#include <array>
#include <ranges>

#include "platform/base/Strings.hpp"
#include "platform/toolkit/Canvas.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

constexpr float kRingMargin = 5;
constexpr float kSecondsOfPatience = 12;
/// Between the bubble and the top or bottom of the screen.
constexpr float kBubbleMargin = 84;
/// Between the bubble and the hint under it.
constexpr float kHintGap = 6;

/// The last name is the object's own; the others are those of any of its ancestors, in order.
bool hasPath(const SceneObject& object, const std::vector<std::string>& names) {
    // Walks up from the object and ticks off names from the back, skipping ancestors that the path
    // leaves out: Shop/Buy fits a Buy inside a Row inside Shop. The path must not be empty, which
    // findShown checks.
    if (object.name() != names.back()) return false;
    auto wanted = names.rbegin() + 1;
    for (const SceneObject* above = object.parent(); above && wanted != names.rend();
         above = above->parent()) {
        if (above->name() == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

void cover(Widget& widget, const Rect& area) {
    if (widget.size() != area.size()) {
        widget.setWidth(std::max(area.width(), 0.0f));
        widget.setHeight(std::max(area.height(), 0.0f));
    }
    widget.moveTo(area.centre());
}

}  // namespace

Spotlight::Spotlight(Attributes& attributes) {
    if (std::string path; attributes.read("target", path)) m_target = split(path, '/');
    if (std::string paths; attributes.read("clear", paths)) {
        for (const std::string& path : split(paths, ' ')) m_clear.push_back(split(path, '/'));
    }
    if (SceneObject* hint = object().find("hint")) m_hint = Widget::of(*hint);
}

void Spotlight::onEnable() {
    // Patience is counted from the showing, and the pass below places everything without waiting
    // for the first lateUpdate.
    m_lastTappableTime = scene().time();
    lateUpdate();
}

void Spotlight::lateUpdate() {
    const auto target = findTarget();
    const Rect hole = target ? target->second : Rect();
    surround(hole);
    m_ring->setActive(target.has_value());
    cover(*m_ring, hole.grown(kRingMargin));
    keepBubbleClearOf(hole);

    // A target without a collider has no tap to wait for, so it counts as tappable. If no target
    // is found the time stands still, and the way out appears after more than 12 seconds.
    if (target && (target->first->takesPointer() || !target->first->collider))
        m_lastTappableTime = scene().time();
    if (m_goOn) m_goOn->setActive(scene().time() - m_lastTappableTime > kSecondsOfPatience);
}

std::optional<std::pair<Widget*, Rect>> Spotlight::findShown(const std::vector<std::string>& path) const {
    if (path.empty()) return std::nullopt;
    const std::vector<Canvas::Shown> shown = scene().service<Canvas>().shown();
    for (const Canvas::Shown& item : shown | std::views::reverse) {
        // The guide's own widgets are passed over, or a path could match part of the guide itself.
        const bool isOwn = object().parent()->contains(item.widget->object());
        if (!isOwn && !item.area.empty() && hasPath(item.widget->object(), path))
            return std::pair(item.widget, item.area);
    }
    return std::nullopt;
}

void Spotlight::surround(const Rect& hole) {
    const Rect screen = Rect::around({0, 0}, scene().screenSize());
    // On a screen of 200 by 100 about the origin, a hole from (-20, -10) to (30, 10) leaves
    // full-width strips over y 10 to 50 and -50 to -10, and between them side strips over x -100
    // to -20 and 30 to 100.
    cover(*m_blockers[0], {{screen.min.x, hole.max.y}, screen.max});
    cover(*m_blockers[1], {screen.min, {screen.max.x, hole.min.y}});
    cover(*m_blockers[2], {{screen.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    cover(*m_blockers[3], {{hole.max.x, hole.min.y}, {screen.max.x, hole.max.y}});
}

void Spotlight::keepBubbleClearOf(const Rect& hole) {
    const Vec2 size = m_bubble->size();
    const float hintHeight = m_hint ? m_hint->preferredHeight(0) : 0;
    const float hintDrop = m_hint ? kHintGap + hintHeight : 0;
    // A bubble of 400 by 200 on a screen of 1280 by 720 may have its centre up to 420 across and
    // 176 up or down.
    const Vec2 farthest = (scene().screenSize() - size) / 2.0f - Vec2(kRingMargin * 4, kBubbleMargin);
    std::vector<Rect> kept{hole.grown(kRingMargin)};
    for (const std::vector<std::string>& path : m_clear) {
        if (const auto shown = findShown(path)) kept.push_back(shown->second);
    }
    const auto hiddenArea = [&](Vec2 centre) {
        Rect block = Rect::around(centre, size);
        block.min.y -= hintDrop;
        float area = 0;
        for (const Rect& rect : kept) {
            const Rect overlap = block.intersection(rect);
            if (!overlap.empty()) area += overlap.width() * overlap.height();
        }
        return area;
    };
    // The middles of the sides come last, for a narrow bubble beside something tall in the middle.
    const std::array places{Vec2(0, -farthest.y),          Vec2(0, farthest.y), -farthest,
                            Vec2(farthest.x, -farthest.y), Vec2(farthest.x, 0), Vec2(-farthest.x, 0)};
    // Takes the first place with the least hidden area, so on a tie the bottom middle wins, then
    // the top middle.
    const Vec2 centre = std::ranges::min(places, {}, hiddenArea);
    m_bubble->moveTo(centre);
    if (m_hint) m_hint->moveTo(centre - Vec2(0, (size.y + hintHeight) / 2 + kHintGap));
}

}  // namespace ozm
