/*
 * Keeps one overlay up for as long as any foreground request is open, by counting opens against
 * closes. The first open starts a routine that fades the cover in and changes the text when the
 * answer is slow; the close that brings the count to 0 hides it. A forced overlay bypasses the
 * count and runs its own routine until its flag is cleared.
 */
#include "server/OzmCtrlLoading.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/rules/Constants.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;

constexpr eOzmMessage kInBackground[] = {MyClubState, MyClubAlarm,          UpdateMyClubAlarm, SendChat,
                                         ChatList,    MissionTutorialClear, ArcadeMissionClear};
constexpr eOzmMessage kNeverSentAgain[] = {SendChat, BuyPlayerCard, BuyEquipment, BuySP,
                                           BuyETC,   MatchStart,    HeroUpgrade,  ReceiveCoupon};

constexpr float kAlphaPerSecond = 0.5f;
constexpr float kSlowAnswerSeconds = 4.0f;
constexpr float kIconStepSeconds = 0.1f;
constexpr float kIconStepDegrees = 45;

enum Text { kWaiting = 1, kStillWaiting };

}  // namespace

bool OzmCtrlLoading::CheckMessage(eOzmMessage message) {
    return std::ranges::count(kInBackground, message) == 0;
}

bool OzmCtrlLoading::CheckRequestMessage(eOzmMessage message) {
    return std::ranges::count(kNeverSentAgain, message) == 0;
}

void OzmCtrlLoading::LoadingOpen(eOzmMessage message) {
    if (!CheckMessage(message)) return;
    ++m_loadingCnt;
    if (isActive()) return;
    setActive(true);
    startRoutine(UpdateLoading());
}

void OzmCtrlLoading::LoadingClose(eOzmMessage message) {
    if (!CheckMessage(message)) return;
    // Stops at 0 so that a surplus close cannot cancel out a later open.
    m_loadingCnt = std::max(m_loadingCnt - 1, 0);
    if (m_loadingCnt == 0) setActive(false);
}

Routine OzmCtrlLoading::UpdateLoading() {
    for (float elapsed = 0;; elapsed += scene().deltaTime()) {
        // Each network wait that runs out starts the fade and the text afresh.
        if (elapsed > OzmGlobal::fNetworkWait) elapsed = 0;
        // Half opaque after 1 second and fully opaque after 2.
        m_cover->setAlpha(elapsed * kAlphaPerSecond);
        m_lblContent->setText(
            localText("loading", elapsed < kSlowAnswerSeconds ? kWaiting : kStillWaiting, ""));
        turnIcon();
        co_await nextFrame();
    }
}

void OzmCtrlLoading::LoadingOpenForce() {
    if (isActive()) return;
    m_lblContent->setText(localText("loading", kWaiting, ""));
    m_cover->setAlpha(1);
    m_bEnableData = true;
    setActive(true);
    startRoutine(LoadingUpdateForce());
}

Routine OzmCtrlLoading::LoadingUpdateForce() {
    while (m_bEnableData) {
        turnIcon();
        co_await nextFrame();
    }
    // LoadingCloseForce only clears the flag, so the overlay goes when this routine next resumes.
    setActive(false);
}

void OzmCtrlLoading::turnIcon() {
    m_iconTime += scene().deltaTime();
    if (m_iconTime < kIconStepSeconds) return;
    m_iconTime = 0;
    // Eight steps of 45 degrees make a full turn, in at least 0.8 seconds. The remainder keeps the
    // angle from growing without end.
    m_sprLoading->rotation.z = std::fmod(m_sprLoading->rotation.z - kIconStepDegrees, 360.0f);
}

}  // namespace ozm
