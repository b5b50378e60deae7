#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.hpp"

namespace ozm {

/// What a widget does on an event: the message that its layout names, a function set from code, or both.
struct Action {
    /// Goes to the nearest object at or above the widget that handles it, else to a singleton that does.
    std::string message;
    std::function<void()> callback;

    void fire(SceneObject& sender, const MessageValue& value) const;
};

}  // namespace ozm
