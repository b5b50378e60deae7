/*
 * Draws a value and a change to it with two bars: the base ends at the lower of the old and new
 * value, the change bar at the higher. Both setters go through setBars(), which stops running
 * animations and puts the bars in place; the routines then read those places as their start and
 * goal. Without animation the bars stay where setBars() put them. m_addedValue is carried from one
 * SetChangeSlider() call to the next until UpdateControl() clears it.
 */
#include "ui/controls/OzmCtrlChangeSlider.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

/// Any change takes half a second to draw.
constexpr float kChangesPerSecond = 2;
/// The last lap runs at this speed, the one before it at twice this, and so on.
constexpr float kLapsPerSecond = 5;

}  // namespace

OzmCtrlChangeSlider::OzmCtrlChangeSlider(Attributes& attributes) {
    attributes.read("increase", m_clrIncrease);
    attributes.read("decrease", m_clrDecrease);
    attributes.read("animated", m_anim);
}

void OzmCtrlChangeSlider::SetChangeSlider(int value, int gain, int max, int exceed) {
    const bool changes = setBars(value, gain, max);
    // From 0, a gain of 30 gives |0 - 30| = 30 and can animate; the same call again gives |30 -
    // 30| = 0 and does not.
    m_addedValue = std::abs(m_addedValue - (changes ? gain : 0));
    if (!m_anim || !m_sliderChange->isActive()) {
        m_sliderBase->setActive(exceed <= 0);
    } else if (m_addedValue != 0) {
        startRoutine(runLaps(exceed));
    }
}

void OzmCtrlChangeSlider::SetSingleSlider(int value, int change, int max) {
    const bool changes = setBars(value, change, max);
    m_addedValue = changes ? change : 0;
    if (!changes) return;

    const float base = m_sliderBase->value();
    const float goal = m_sliderChange->value();
    m_thumb->setActive(base > 0);
    if (m_anim)
        startRoutine(change > 0 ? growChange(base, goal, kChangesPerSecond * (goal - base)) : shrinkBase());
}

bool OzmCtrlChangeSlider::setBars(int value, int change, int max) {
    stopAllRoutines();
    // A `max` of 0 gives empty bars instead of a division by zero.
    const auto share = [max](int amount) { return max == 0 ? 0 : static_cast<float>(amount) / max; };
    const bool changes = max != 0 && change != 0;
    // For 40 of 100, a loss of 10 sets the base to 0.3 and the change bar to 0.4; a gain of 10
    // sets 0.4 and 0.5.
    setBase(share(value + std::min(change, 0)));
    m_sliderBase->setActive(true);
    m_sliderChange->setValue(share(value + std::max(change, 0)));
    m_sliderChange->setColor(change < 0 ? m_clrDecrease : m_clrIncrease);
    m_sliderChange->setActive(changes);
    m_thumb->setActive(false);
    return changes;
}

void OzmCtrlChangeSlider::setBase(float value) {
    m_sliderBase->setValue(value);
    m_thumb->editPlacement().width = {Length::Kind::Share, m_sliderBase->value()};
}

Routine OzmCtrlChangeSlider::runLaps(int laps) {
    const float base = m_sliderBase->value();
    const float goal = m_sliderChange->value();
    // From 0.4 to 0.7 this is 0.6 per second, which makes half a second.
    const float speed = kChangesPerSecond * (goal - base);
    for (int lap = 0; lap < laps; ++lap) {
        const float from = lap == 0 ? goal : 0;
        // Three laps run at 15, 10 and 5 per second, unless `speed` is higher.
        co_await growChange(from, 1, std::max(speed, (laps - lap) * kLapsPerSecond));
        m_sliderBase->setActive(false);
    }
    co_await growChange(base, goal, speed);
}

// `perSecond` must be above 0 while `from` is below `to`, or the loop never ends.
Routine OzmCtrlChangeSlider::growChange(float from, float to, float perSecond) {
    for (float value = from; value < to; value += perSecond * scene().deltaTime()) {
        m_sliderChange->setValue(value);
        co_await nextFrame();
    }
    // The last step can pass the goal, so the exact value is set here.
    m_sliderChange->setValue(to);
}

Routine OzmCtrlChangeSlider::shrinkBase() {
    // Both ends are read before setBase() overwrites the base.
    const float from = m_sliderChange->value();
    const float to = m_sliderBase->value();
    for (float value = from; value > to; value -= kChangesPerSecond * (from - to) * scene().deltaTime()) {
        setBase(value);
        co_await nextFrame();
    }
    setBase(to);
}

}  // namespace ozm
