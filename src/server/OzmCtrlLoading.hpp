#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "protocol/eOzmMessage.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Covers the screen while requests are open. It takes every tap at once, but fades in slowly, so that a
/// quick answer shows nothing.
class OzmCtrlLoading : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::Loading;

    /// False for the messages that are sent in the background.
    static bool CheckMessage(eOzmMessage message);
    /// False for the messages that silence is no reason to send again.
    static bool CheckRequestMessage(eOzmMessage message);

    void LoadingOpen(eOzmMessage message);
    void LoadingClose(eOzmMessage message);

    /// Shows the overlay without a request, unless it is already shown.
    void LoadingOpenForce();
    void LoadingCloseForce() { m_bEnableData = false; }

private:
    Routine UpdateLoading();
    Routine LoadingUpdateForce();
    void turnIcon();

    Handle<Widget> m_cover = part("cover");
    Handle<SceneObject> m_sprLoading = part("sprLoading");
    Handle<Label> m_lblContent = part("lblContent");

    int m_loadingCnt = 0;
    bool m_bEnableData = false;
    float m_iconTime = 0;
};

}  // namespace ozm
