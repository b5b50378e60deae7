#include "ui/popups/OzmCtrlSystemMsg.hpp"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

constexpr float kGoneAlpha = 0.01f;
constexpr float kRestSeconds = 1;
constexpr float kRestScale = 1.2f;
constexpr float kGrowthPerSecond = 2;
// These four count once for every newer toast.
constexpr float kSlide = 0.1f * kUnitsPerWorldUnit;
constexpr float kShrink = 0.1f;
constexpr float kShrinkPerFrame = 0.05f;
constexpr float kFadePerSecond = 0.5f;

float approach(float value, float goal, float share) {
    return std::lerp(value, goal, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace

void OzmCtrlSystemMsg::ActiveMessage(const std::string& text) {
    if (text.empty()) return;
    setActive(true);
    if (OzmPanelManager::GetCurPanel() > eOzmPanel::CreateClub) OzmCtrlManager::AddSystemChatList(text);

    SceneObject& toast = m_toast->instantiate(*m_root);
    Part(toast, "lblMessage").as<Label>().setText(text);
    startRoutine(floatAway(toast, ++m_id));
}

Routine OzmCtrlSystemMsg::floatAway(SceneObject& toast, int number) {
    Widget& widget = *Widget::of(toast);
    for (float age = 0; widget.alpha() > kGoneAlpha; age += scene().deltaTime()) {
        const float deltaTime = scene().deltaTime();
        const float newer = static_cast<float>(m_id - number);
        toast.position.y = approach(toast.position.y, -kSlide * newer, deltaTime * newer);
        toast.child("backing")->setActive(newer == 0);

        float scale = approach(toast.scale.x, kRestScale, kGrowthPerSecond * deltaTime);
        if (newer > 0 || age > kRestSeconds) {
            widget.setAlpha(widget.alpha() - (newer + 1) * kFadePerSecond * deltaTime);
            scale = approach(toast.scale.x, std::max(0.0f, 1 - kShrink * newer), kShrinkPerFrame * newer);
        }
        toast.scale = {scale, scale, 1};
        co_await nextFrame();
    }
    toast.destroy();
}

}  // namespace ozm
