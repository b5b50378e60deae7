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
/// The layout has the size that a toast grows to, so that it is sharp while it is read.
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
    float scale = 1;
    for (float age = 0; widget.alpha() > kGoneAlpha; age += scene().deltaTime()) {
        const float deltaTime = scene().deltaTime();
        const float newer = static_cast<float>(m_id - number);
        toast.position.y = approach(toast.position.y, -kSlide * newer, deltaTime * newer);
        toast.child("backing")->setActive(newer == 0);

        if (newer > 0 || age > kRestSeconds) {
            widget.setAlpha(widget.alpha() - (newer + 1) * kFadePerSecond * deltaTime);
            scale = approach(scale, std::max(0.0f, 1 - kShrink * newer), kShrinkPerFrame * newer);
        } else {
            scale = approach(scale, kRestScale, kGrowthPerSecond * deltaTime);
        }
        toast.scale = {Vec2(scale / kRestScale), 1};
        co_await nextFrame();
    }
    toast.destroy();
}

}  // namespace ozm
