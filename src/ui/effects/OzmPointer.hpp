#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// The ring that grows and fades where the player pressed, ten times slower while the press lasts.
class OzmPointer : public Component {
public:
    void Init();
    /// Called every frame with the place of the last press.
    void SetPressed(Vec2 place, bool pressed);

private:
    Widget& m_panel = require<Widget>(object());
    Handle<SceneObject> m_sprPressed = part("sprPressed");
};

}  // namespace ozm
