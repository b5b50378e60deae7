/*
 * Draws a press as a ring that Init makes opaque at half size; SetPressed then moves it, fades it
 * and enlarges it by the same amount per call, up to full size.
 */
#include "ui/effects/OzmPointer.hpp"

#include <algorithm>

namespace ozm {
namespace {

constexpr float kFirstScale = 0.5f;
constexpr float kChangePerFrame = 2.5f * kFixedStep;
constexpr float kHeldSlowdown = 0.1f;

}  // namespace

void OzmPointer::Init() {
    m_panel.setAlpha(1);
    object().scale = {kFirstScale, kFirstScale, 1};
}

void OzmPointer::SetPressed(Vec2 place, bool pressed) {
    // Alpha 0 ends the effect until Init runs again.
    if (m_panel.alpha() == 0) return;
    const float change = kChangePerFrame * (pressed ? kHeldSlowdown : 1);
    const float scale = std::min(1.0f, object().scale.x + change);
    m_panel.moveTo(place);
    m_panel.setAlpha(m_panel.alpha() - change);
    object().scale = {scale, scale, 1};
    m_sprPressed->setActive(pressed);
}

}  // namespace ozm
