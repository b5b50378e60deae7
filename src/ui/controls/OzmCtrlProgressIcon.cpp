/*
 * SetProgress() chooses which pips and backs are shown, then restarts fillPips(), which empties
 * the pips and fills them in turn over the following frames. onDisable() sets them to full. The
 * loop counts the pips, so there must be at least as many backs.
 */
#include "ui/controls/OzmCtrlProgressIcon.hpp"

#include <cmath>

namespace ozm {
namespace {

constexpr int kNoPips = -1;
constexpr float kPipsPerSecond = 10;
constexpr float kPopScale = 1.5f;

void setFill(Sprite& pip, float amount) {
    // Empty is drawn at scale 1.5, half full at 1.25 and full at 1.
    const float scale = std::lerp(kPopScale, 1.0f, amount);
    pip.fillAmount = amount;
    pip.object().scale = {scale, scale, 1};
}

}  // namespace

void OzmCtrlProgressIcon::SetProgress(int max, int current) {
    for (int i = 0; i < std::ssize(m_sprProgress); ++i) {
        const bool hasBack = current != kNoPips && i < max;
        m_sprProgressBack[i]->setActive(hasBack);
        m_sprProgress[i]->setActive(i < current);
        // A `current` above `max` shows extra pips without a back: with `max` 3 and `current` 4,
        // the fourth.
        m_sprProgress[i]->object().parent()->setActive(hasBack || i < current);
    }
    stopAllRoutines();
    startRoutine(fillPips());
}

// Hiding ends the animation, which must not leave pips half filled.
void OzmCtrlProgressIcon::onDisable() {
    for (Sprite* pip : m_sprProgress) {
        if (pip) setFill(*pip, 1);
    }
}

Routine OzmCtrlProgressIcon::fillPips() {
    for (Sprite* pip : m_sprProgress) setFill(*pip, 0);
    for (Sprite* pip : m_sprProgress) {
        while (pip->fillAmount < 1) {
            setFill(*pip, std::min(1.0f, pip->fillAmount + kPipsPerSecond * scene().deltaTime()));
            co_await nextFrame();
        }
    }
}

}  // namespace ozm
