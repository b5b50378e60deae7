/*
 * Shows the auto-play indicator with its spinner and remaining match count, and switches auto-play
 * off once the player confirms. The count is read from AutoPlay on each update.
 */
#include "competitions/arcade/OzmCtrlAuto.hpp"

#include "live/AutoPlay.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kDegreesPerStep = 45;
constexpr int kFullTurn = 360;
constexpr float kSecondsPerStep = 0.1f;

}  // namespace

OzmCtrlAuto::OzmCtrlAuto() {
    on("OnClickAutoOff", &OzmCtrlAuto::OnClickAutoOff);
    on("OnPopupOK", [](const MessageValue&) { AutoPlay::SetAutoEnable(false); });
}

void OzmCtrlAuto::onEnable() {
    OzmCtrl::onEnable();
    startRoutine(LoadingUpdateForce());
}

void OzmCtrlAuto::update() {
    OzmCtrl::update();
    m_objMode->setActive(OzmPanelManager::IsVaildPanel(eOzmPanel::MatchArcade));
    m_lblCount->setText(std::to_string(AutoPlay::inst().m_limitCnt));
}

Routine OzmCtrlAuto::LoadingUpdateForce() {
    // Two sprites turn in opposite directions, 45 degrees every 0.1 seconds, so a turn takes about
    // 0.8 seconds. From 315 the angle wraps to 0. The loop has no end of its own.
    for (int angle = 0;; angle = (angle + kDegreesPerStep) % kFullTurn) {
        m_sprLoading[0]->rotation.z = static_cast<float>(angle);
        m_sprLoading[1]->rotation.z = static_cast<float>(-angle);
        co_await seconds(kSecondsPerStep);
    }
}

void OzmCtrlAuto::OnClickAutoOff() {
    // Auto-play goes on until the OnPopupOK handler hears the answer.
    OzmCtrlManager::ActivePopup(0, &object(), ePopupType::Confirm, localText("popupMsg", "stopAuto"));
}

}  // namespace ozm
