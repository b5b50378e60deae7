/*
 * Scrolls a board's texture from one part to the next after each stay, in a routine started on
 * enabling.
 */
#include "live/broadcast/stadium/BannerControl.hpp"

#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

constexpr int kPanels = 4;
constexpr float kShortestStay = 0.1f;
constexpr float kUsualStay = 10;
constexpr float kScrollSpeed = 0.1f;

}  // namespace

void BannerControl::start() {
    if (stayTime < kShortestStay) stayTime = kUsualStay;
}

void BannerControl::onEnable() {
    startRoutine(count());
}

Routine BannerControl::count() {
    co_await seconds(waitPeriod);
    while (true) {
        co_await seconds(1);
        if (++m_currentTime < stayTime) continue;

        co_await scroll();
        m_currentTime = 0;
        // After the fourth part, with the offset at 1, it starts again from 0.
        if (++m_currentPart > kPanels) {
            m_currentPart = 1;
            setOffset(0);
        }
    }
}

Routine BannerControl::scroll() {
    const float goal = static_cast<float>(m_currentPart) / kPanels;
    // At 0.1 a second a quarter takes 2.5 seconds, and the cap at the goal keeps each stop exact.
    while (m_currentOffset < goal) {
        setOffset(std::min(m_currentOffset + scene().deltaTime() * kScrollSpeed, goal));
        co_await nextFrame();
    }
}

void BannerControl::setOffset(float offset) {
    m_currentOffset = offset;
    m_board->material.textureOffset = {0, offset};
}

}  // namespace ozm
