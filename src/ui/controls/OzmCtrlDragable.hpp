#pragma once

#include "platform/scene/Component.hpp"

namespace ozm {

/// Passes the presses and drags of an area on to its parent, which is the thing that gets dragged.
class OzmCtrlDragable : public Component {
public:
    void onPress(bool pressed) override {
        for (const auto& component : object().parent()->components()) component->onPress(pressed);
    }

    void onDrag(Vec2 delta) override {
        for (const auto& component : object().parent()->components()) component->onDrag(delta);
    }
};

}  // namespace ozm
