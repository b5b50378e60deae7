#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Shows over every screen that auto-play is on, and stops it. The state itself is AutoPlay.
class OzmCtrlAuto : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupAuto;
    OzmCtrlAuto();

    void StartDecreseAnim() { playTween(m_lblCount->object(), "decrease"); }
    void onEnable() override;
    void update() override;

private:
    void OnClickAutoOff();
    Routine LoadingUpdateForce();

    std::vector<Handle<SceneObject>> m_sprLoading = parts("sprLoading");
    Handle<Label> m_lblCount = part("lblCount");
    Handle<SceneObject> m_objMode = part("sprMode");
};

}  // namespace ozm
