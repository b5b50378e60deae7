/*
 * Adds a thumb to the progress bar and lets the pointer set the value. Presses and drags go
 * through followPointer to setValue, which snaps, stores and fires change. Drawing and pointer
 * share track(), which keeps the thumb under the pointer.
 */
#include "platform/toolkit/widgets/Slider.hpp"

#include <cmath>

#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

constexpr float kTrackThickness = 8;
constexpr float kThumbSize = 24;
constexpr float kThumbRim = 3;

}  // namespace

void Slider::setValue(float wanted) {
    const float before = value();
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    ProgressBar::setValue(steps < 2 ? wanted : std::round(wanted * (steps - 1)) / (steps - 1));
    // Comparing after the snap and the clamp keeps a drag within one step silent.
    if (value() != before) change.fire(object(), value());
}

void Slider::configure(Attributes& attributes) {
    ProgressBar::configure(attributes);
    attributes.read("change", change);
    attributes.read("steps", steps);
    attributes.read("track", m_trackColor);
}

Rect Slider::track() const {
    // Half a thumb is left free at each end, so the thumb stays within the widget's width at 0 and
    // 1.
    return Rect::around(inside().centre(), {inside().width() - kThumbSize, kTrackThickness});
}

void Slider::draw(const Painter& painter) {
    // ProgressBar::draw is passed over because it would fill the whole inside.
    Widget::draw(painter);
    painter.fill(track(), m_trackColor, kTrackThickness);
    drawFilled(painter, track(), kTrackThickness);

    const Vec2 centre(std::lerp(track().min.x, track().max.x, value()), track().centre().y);
    const Rect thumb = Rect::around(centre, Vec2(kThumbSize));
    painter.fill(thumb, color(), kThumbSize);
    painter.fill(thumb.grown(-kThumbRim), painter.appearance().ink, kThumbSize);
}

void Slider::onPress(bool pressed) {
    if (pressed) followPointer();
}

void Slider::followPointer() {
    setValue((localPointer().x - track().min.x) / track().width());
}

}  // namespace ozm
