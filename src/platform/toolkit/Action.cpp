#include "platform/toolkit/Action.hpp"

#include "platform/scene/Scene.hpp"

namespace ozm {

void Action::fire(SceneObject& sender, const MessageValue& value) const {
    // A handler may replace this very action.
    const Action action = *this;
    if (!action.message.empty()) {
        if (SceneObject* receiver = sender.scene().receiverOf(action.message, sender))
            receiver->send(action.message, value);
    }
    if (action.callback) action.callback();
}

}  // namespace ozm
