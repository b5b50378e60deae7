#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// Popups and other widgets that fade in are opaque after 0.2 s.
inline constexpr float kFadeInPerSecond = 5;

/// Raises the alpha of an object's widget by the length of the running step.
inline void fadeInStep(SceneObject& object, float perSecond = kFadeInPerSecond) {
    Widget& widget = *Widget::of(object);
    widget.setAlpha(widget.alpha() + perSecond * object.scene().deltaTime());
}

}  // namespace ozm
