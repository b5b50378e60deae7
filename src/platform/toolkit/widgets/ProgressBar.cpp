/*
 * Draws a value from 0 to 1 as the filled share of a track; a subclass can call drawFilled with a
 * track of its own.
 */
#include "platform/toolkit/widgets/ProgressBar.hpp"

#include <cmath>

#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {

void ProgressBar::setValue(float value) {
    // NaN is caught first because clamp would let it through.
    m_value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
}

void ProgressBar::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("amount", m_value);
    attributes.read("reversed", m_reversed);
}

void ProgressBar::draw(const Painter& painter) {
    Widget::draw(painter);
    drawFilled(painter, inside(), surface.radius);
}

void ProgressBar::drawFilled(const Painter& painter, Rect track, float radius) const {
    // A track 200 wide at 0.25 leaves 150 empty, so 50 are filled.
    const float empty = track.width() * (1 - m_value);
    painter.fill((m_reversed ? Edges{.left = empty} : Edges{.right = empty}).inside(track), m_color, radius);
}

}  // namespace ozm
