#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// Lets a widget follow the pointer above its neighbours and glide home when it is released.
/// The object that it is released over hears `onDrop`.
class Draggable : public Component {
public:
    Draggable();

    void onDrag(Vec2 delta) override;
    void onPress(bool pressed) override;
    void onDisable() override;

private:
    Widget& m_widget = require<Widget>(object());
    bool m_lifted = false;
};

}  // namespace ozm
