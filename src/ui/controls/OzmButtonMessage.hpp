#pragma once

#include <string>

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// Takes over the `click` of its widget and rests after each message, so that a double tap does not send a
/// request twice. The message carries the widget's `clickValue`.
/// Layout attributes: `trigger` (click, press, release, doubleClick), `cooldown`, `includeChildren`.
class OzmButtonMessage : public Component {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnDoubleClick };

    explicit OzmButtonMessage(Attributes& attributes);

    int parameter() const { return m_widget.clickValue; }
    void setParameter(int value) { m_widget.clickValue = value; }

    void onEnable() override { m_readyTime = 0; }
    void onClick() override { sendOn(Trigger::OnClick); }
    void onPress(bool pressed) override { sendOn(pressed ? Trigger::OnPress : Trigger::OnRelease); }
    void onDoubleClick() override { sendOn(Trigger::OnDoubleClick); }

    /// Without one, the message goes to the nearest object at or above the button that handles it.
    Handle<SceneObject> target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    /// Also sends to everything shown below the target.
    bool includeChildren = false;
    float m_fCooldown = 1;

private:
    void sendOn(Trigger event);

    Widget& m_widget = require<Widget>(object());
    float m_readyTime = 0;
};

}  // namespace ozm
