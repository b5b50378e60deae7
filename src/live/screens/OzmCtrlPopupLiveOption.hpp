#pragma once

#include "platform/toolkit/widgets/Slider.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The settings of a match. They hold at once, and are saved when the match ends.
class OzmCtrlPopupLiveOption : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupLiveOption;

    OzmCtrlPopupLiveOption();

    /// The parent hears "OnExitOption" when the popup closes.
    void SetPopup(SceneObject& parent);
    void OnClickMinimapEnable(int index);
    void OnClickVibrationAlarm(int index);
    void OnChangeSliderEffect();

    void update() override;
    void onDisable() override;

private:
    Handle<OzmTabRow> m_minimap = part("minimap");
    Handle<OzmTabRow> m_vibration = part("vibration");
    Handle<Slider> m_sliderEffect = part("sliderEffect");
    Handle<SceneObject> m_parent;
};

}  // namespace ozm
