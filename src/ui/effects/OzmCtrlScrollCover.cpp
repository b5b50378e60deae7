/*
 * Fades both covers by 0.05 per update, so a flash lasts about 20 updates. A scroll that was under
 * way and reaches position 0 or 1 lights the cover of that edge once; m_wasUnderWay then stays off
 * until the list moves away from the end.
 */
#include "ui/effects/OzmCtrlScrollCover.hpp"

namespace ozm {
namespace {

constexpr float kFadePerFrame = 0.05f;

}  // namespace

void OzmCtrlScrollCover::update() {
    OzmCtrl::update();
    for (Widget* cover : {m_sprCoverUpper.get(), m_sprCoverLower.get()})
        cover->setAlpha(cover->alpha() - kFadePerFrame);
    if (!m_wasUnderWay && !m_scroll->isMoving()) return;

    const float position = m_scroll->position();
    const bool atEnd = position == 0 || position == 1;
    if (m_wasUnderWay && atEnd) (position == 0 ? m_sprCoverUpper : m_sprCoverLower)->setAlpha(1);
    m_wasUnderWay = m_scroll->isMoving() && !atEnd;
}

}  // namespace ozm
