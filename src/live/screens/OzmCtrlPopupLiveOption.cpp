/*
 * Shows the match settings and writes each change straight into the shared options, passing
 * minimap and volume on to the live manager at once. The popup closes itself when the match is
 * over or its panel is gone, and tells its parent however it was hidden.
 */
#include "live/screens/OzmCtrlPopupLiveOption.hpp"

#include "live/OzmLiveManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kTabOn = 1;

sOptions& options() {
    return OzmDataManager::inst().options;
}

}  // namespace

OzmCtrlPopupLiveOption::OzmCtrlPopupLiveOption() {
    // Apply merely closes, since each change has already been stored.
    on("OnClickApply", &OzmCtrlPopupLiveOption::OnClickExit);
    on("OnClickMinimapEnable", &OzmCtrlPopupLiveOption::OnClickMinimapEnable);
    on("OnClickVibrationAlarm", &OzmCtrlPopupLiveOption::OnClickVibrationAlarm);
    on("OnChangeSliderEffect", &OzmCtrlPopupLiveOption::OnChangeSliderEffect);
}

void OzmCtrlPopupLiveOption::SetPopup(SceneObject& parent) {
    m_parent = parent;
    open();
    m_minimap->show(options().m_bMinimap);
    m_vibration->show(options().m_bVibrationAlram);
    m_sliderEffect->setValue(options().m_fVolumeLiveEffect);
}

void OzmCtrlPopupLiveOption::OnClickMinimapEnable(int index) {
    // Tab 1 means on; another index means off.
    options().m_bMinimap = index == kTabOn;
    OzmLiveManager::inst().SetMinimapEnable(options().m_bMinimap);
}

void OzmCtrlPopupLiveOption::OnClickVibrationAlarm(int index) {
    options().m_bVibrationAlram = index == kTabOn;
}

void OzmCtrlPopupLiveOption::OnChangeSliderEffect() {
    options().m_fVolumeLiveEffect = m_sliderEffect->value();
    OzmLiveManager::inst().applyVolumeSetting();
}

void OzmCtrlPopupLiveOption::update() {
    OzmCtrlModal::update();
    // Checked each frame, so that the popup does not outlive the match it was opened over.
    if (!OzmPanelManager::IsVaildPanel(eOzmPanel::Live) || OzmLiveManager::inst().liveRoot().m_bEndMatch)
        close();
}

// The back key hides a popup without its close button.
void OzmCtrlPopupLiveOption::onDisable() {
    if (m_parent) m_parent->send("OnExitOption");
}

}  // namespace ozm
