/*
 * Moves a widget with the pointer and returns it to position zero, its home. m_lifted marks a drag
 * that has not been undone yet.
 */
#include "platform/toolkit/widgets/Draggable.hpp"

namespace ozm {

Draggable::Draggable() {
    m_widget.collider = m_widget.keepsDrags = true;
}

void Draggable::onDrag(Vec2 delta) {
    // A glide home that is still running would pull against the pointer.
    scene().tweens().stop(object(), kPositionChannel);
    m_lifted = true;
    m_widget.layer = Layer::Dragged;
    m_widget.moveTo(m_widget.screenRect().centre() + delta);
}

void Draggable::onPress(bool pressed) {
    if (!pressed && m_lifted) tweenPosition(object(), Vec3(0), {.onDone = [this] { onDisable(); }});
}

void Draggable::onDisable() {
    // Widgets that were not dragged keep their position and layer.
    if (!std::exchange(m_lifted, false)) return;
    m_widget.layer.reset();
    object().position = Vec3(0);
}

}  // namespace ozm
