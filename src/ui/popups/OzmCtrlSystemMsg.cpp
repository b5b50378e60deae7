#include "ui/popups/OzmCtrlSystemMsg.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/Input.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

constexpr float kGoneAlpha = 0.01f;
/// Each toast is read for this long before it fades, however many follow it.
constexpr float kRestSeconds = 1;
/// The layout has the size that a toast grows to, so that it is sharp while it is read.
constexpr float kRestScale = 1.2f;
constexpr float kGrowthPerSecond = 2;
/// Between toasts of a burst, which stack upwards, the newest at the bottom.
constexpr float kStackGap = 8;
/// An older toast makes room for a newer one within about a fifth of a second.
constexpr float kLiftPerSecond = 14;
// These three count once for every newer toast.
constexpr float kShrink = 0.1f;
constexpr float kShrinkPerFrame = 0.05f;
constexpr float kFadePerSecond = 0.5f;

float approach(float value, float goal, float share) {
    return std::lerp(value, goal, std::clamp(share, 0.0f, 1.0f));
}

/// The height that a toast takes up as it is drawn now.
float drawnHeight(const SceneObject& toast) {
    return Widget::of(toast)->size().y * toast.scale.y;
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

float OzmCtrlSystemMsg::heightOfNewer(const SceneObject& toast) const {
    return heightFrom(toast.siblingIndex() + 1);
}

float OzmCtrlSystemMsg::heightFrom(std::size_t first) const {
    float height = 0;
    for (std::size_t index = first; index < m_root->childCount(); ++index) {
        const SceneObject& newer = m_root->childAt(index);
        if (newer.isSwitchedOn()) height += drawnHeight(newer) + kStackGap;
    }
    return height;
}

float OzmCtrlSystemMsg::clearOfFocus() {
    const Component* focus = scene().input().focus();
    Widget* field = focus ? Widget::of(focus->object()) : nullptr;
    if (!field) return 0;
    Rect band = Widget::of(*m_root)->screenRect();
    band.max.y = band.min.y + std::max(band.height(), heightFrom(0));
    const Rect typed = field->screenRect();
    return typed.overlaps(band) ? typed.max.y + kStackGap - band.min.y : 0;
}

Routine OzmCtrlSystemMsg::floatAway(SceneObject& toast, int number) {
    Widget& widget = *Widget::of(toast);
    float scale = 1;
    float lift = clearOfFocus();
    for (float age = 0; widget.alpha() > kGoneAlpha; age += scene().deltaTime()) {
        const float deltaTime = scene().deltaTime();
        const float newer = static_cast<float>(m_id - number);
        lift = approach(lift, clearOfFocus() + heightOfNewer(toast), kLiftPerSecond * deltaTime);

        if (newer > 0) scale = approach(scale, std::max(0.0f, 1 - kShrink * newer), kShrinkPerFrame * newer);
        if (age > kRestSeconds) {
            widget.setAlpha(widget.alpha() - (newer + 1) * kFadePerSecond * deltaTime);
        } else if (newer == 0) {
            scale = approach(scale, kRestScale, kGrowthPerSecond * deltaTime);
        }
        toast.scale = {Vec2(scale / kRestScale), 1};
        // The layout stands the toast on the bottom of the root; the scale works from its middle.
        toast.position.y = lift - widget.size().y * (1 - toast.scale.y) / 2;
        co_await nextFrame();
    }
    toast.destroy();
}

}  // namespace ozm
