/*
 * Lays its children out in a rectangle longer than the view and slides it by an offset between 0
 * and the range, which is the overflow. Press, drag and wheel change the offset or the velocity,
 * and update turns velocity into movement. Moves go through scrollTo, which clamps the offset and
 * asks for a new arrangement, where arrangeChildren measures the range again. The y axis points
 * up, so a larger offset lifts a column.
 */
#include "platform/toolkit/widgets/ScrollView.hpp"

#include <cmath>

#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/layout/Flow.hpp"

namespace ozm {
namespace {

constexpr float kBarGutter = 12;
constexpr float kBarThickness = 5;
constexpr float kShortestThumb = 36;
constexpr float kTrackAlpha = 0.25f;
constexpr float kWheelStep = 84;
/// The share of its speed that a glide loses, and that a drag takes from the pointer, in each frame.
constexpr float kFriction = 0.07f;
constexpr float kGrip = 0.4f;
constexpr float kRestingSpeed = 12;

}  // namespace

ScrollView::ScrollView() {
    clips = collider = true;
    editArrangement().flow = Flow::Column;
}

bool ScrollView::fits() {
    return range() <= 0;
}

float ScrollView::position() {
    // The call to fits() has brought m_range up to date and rules out a division by zero.
    return fits() ? 0 : m_offset / m_range;
}

void ScrollView::setPosition(float position) {
    m_velocity = 0;
    scrollTo(position * range());
}

void ScrollView::reveal(Widget& descendant) {
    const Rect view = screenRect();
    const Rect target = descendant.screenRect();
    const float before = isHorizontal() ? view.min.x - target.min.x : target.max.y - view.max.y;
    const float after = isHorizontal() ? target.max.x - view.max.x : view.min.y - target.min.y;
    m_velocity = 0;
    // A descendant larger than the view ends with its start in sight: one 400 tall that begins 100
    // below a view 300 tall has after 500 and before -400, and moves by 400.
    if (before > 0 || after > 0) scrollTo(m_offset + (before > 0 ? -before : std::min(after, -before)));
}

float ScrollView::range() {
    // Pending layout work comes first, since m_range is only as fresh as the last arrangement.
    settle();
    arrangeIfNeeded();
    return m_range;
}

void ScrollView::scrollTo(float offset) {
    m_offset = std::clamp(offset, 0.0f, range());
    rearrange();
}

void ScrollView::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("bar", showsBar);
    attributes.read("barColor", m_barColor);
}

void ScrollView::arrangeChildren(const Rect& inside) {
    const auto overflow = [&](const Rect& view) {
        const float extra =
            isHorizontal() ? contentWidth() - view.width() : contentHeight(view.width()) - view.height();
        // Up to half a unit is not counted, so rounding errors do not bring up a bar.
        return extra > 0.5f ? extra : 0;
    };
    // Most lists overflow, so the narrower view is tried first and measured only once.
    const float gutter = showsBar ? kBarGutter : 0;
    Rect content = (isHorizontal() ? Edges{.bottom = gutter} : Edges{.right = gutter}).inside(inside);
    m_range = overflow(content);
    if (m_range == 0) content = inside;

    // The content may have shrunk since the last scroll.
    m_offset = std::min(m_offset, m_range);
    // m_offset itself keeps its fraction, so that the small steps of a slow glide add up.
    const float offset = std::round(m_offset);
    // With a range of 200 and an offset of 50, a column's rectangle reaches 50 above the view and
    // 150 below it.
    const Edges overhang = isHorizontal() ? Edges{.right = offset - m_range, .left = -offset}
                                          : Edges{.top = -offset, .bottom = offset - m_range};
    placeInFlow(shownChildren(), arrangement(), overhang.inside(content));
}

Rect ScrollView::barTrack() const {
    Rect track = inside();
    if (isHorizontal()) {
        track.max.y = track.min.y + kBarThickness;
    } else {
        track.min.x = track.max.x - kBarThickness;
    }
    return track;
}

Rect ScrollView::barThumb() const {
    const Rect track = barTrack();
    const float way = isHorizontal() ? track.width() : track.height();
    // A track of 300 with a range of 200 gives a thumb of 300 * 300 / 500 = 180, which at offset
    // 50 starts at 30. The range must be above 0 here, and both callers see to that.
    const float length = std::min(way, std::max(kShortestThumb, way * way / (way + m_range)));
    const float start = (way - length) * m_offset / m_range;
    if (isHorizontal())
        return {{track.min.x + start, track.min.y}, {track.min.x + start + length, track.max.y}};
    return {{track.min.x, track.max.y - start - length}, {track.max.x, track.max.y - start}};
}

void ScrollView::draw(const Painter& painter) {
    Widget::draw(painter);
    if (!hasBar()) return;
    painter.fill(barTrack(), m_barColor.faded(kTrackAlpha), kBarThickness);
    painter.fill(barThumb(), m_barColor, kBarThickness);
}

void ScrollView::update() {
    const float deltaTime = scene().deltaTime();
    if (m_held) {
        // Holding still feeds in zeros, so the speed fades and a release after a pause does not
        // fling the content.
        m_velocity = std::lerp(m_velocity, std::exchange(m_draggedThisFrame, 0) / deltaTime, kGrip);
    } else if (m_velocity != 0) {
        const float before = m_offset;
        scrollTo(m_offset + m_velocity * deltaTime);
        m_velocity *= 1 - kFriction;
        // An unchanged offset means that an end was reached, or that everything fits.
        if (m_offset == before || std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
    }
}

void ScrollView::onDisable() {
    // A view that is disabled in mid-drag must not come back held or gliding.
    m_held = false;
    m_velocity = 0;
}

void ScrollView::onPress(bool pressed) {
    m_held = pressed;
    if (!pressed) return;
    m_velocity = 0;
    // The bar can be caught up to 7 units outside its thin strip.
    m_heldByBar = hasBar() && barTrack().grown(kBarGutter - kBarThickness).contains(localPointer());
}

void ScrollView::onDrag(Vec2 delta) {
    if (!scrollEnabled || fits()) return;
    if (m_heldByBar) {
        const Vec2 play = barTrack().size() - barThumb().size();
        // Thumb and track are equally thick, so the larger component is the play along the track.
        // With a play of 120 and a range of 200, 12 units of pointer move the content by 20. The 1
        // prevents a division by zero.
        scrollTo(m_offset + forward(delta) * m_range / std::max({play.x, play.y, 1.0f}));
    } else {
        m_draggedThisFrame -= forward(delta);
        scrollTo(m_offset - forward(delta));
    }
}

// Notches add to the speed, so quick ones pile up. A glide keeps 0.93 of its speed per frame, and
// 1 + 0.93 + 0.93 * 0.93 and so on comes to 1 / kFriction, which is why the step is multiplied by
// it.
void ScrollView::onWheel(float notches) {
    if (!scrollEnabled) return;
    // The speed whose glide covers one step for each notch.
    m_velocity -= notches * kWheelStep * kFriction / kFrameTime;
}

}  // namespace ozm
