/*
 * Sends a widget's click message in place of the widget, on a chosen trigger and with a pause
 * between sends. The constructor takes the message over; sendOn() filters the events, starts the
 * pause and then delivers.
 */
#include "ui/controls/OzmButtonMessage.hpp"

#include <utility>

#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {

OzmButtonMessage::OzmButtonMessage(Attributes& attributes) {
    using enum Trigger;
    // Moved out, so that the widget itself has no message left to send on a click.
    functionName = std::exchange(m_widget.click.message, {});
    attributes.read(
        "trigger", trigger,
        {{"click", OnClick}, {"press", OnPress}, {"release", OnRelease}, {"doubleClick", OnDoubleClick}});
    attributes.read("cooldown", m_fCooldown);
    attributes.read("includeChildren", includeChildren);
}

void OzmButtonMessage::sendOn(Trigger event) {
    if (event != trigger || functionName.empty() || scene().time() < m_readyTime) return;
    // With a cooldown of 1, a send at time 5 drops events until 6. It is set before the handler
    // runs.
    m_readyTime = scene().time() + m_fCooldown;

    // The handler may give this button another job.
    const std::string message = functionName;
    SceneObject* receiver = target ? target.get() : scene().receiverOf(message, object());
    if (includeChildren) {
        (receiver ? *receiver : object()).broadcast(message, parameter());
    } else if (receiver) {
        receiver->send(message, parameter());
    }
}

}  // namespace ozm
