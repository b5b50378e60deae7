#pragma once

#include "platform/device/Window.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

/// Carries the mouse, the keyboard, the clipboard and the window's size from the desktop into a scene.
class WindowEvents {
public:
    WindowEvents(Window& window, Scene& scene);

    /// Posts all that has happened since the last call. True when the window has lost its picture.
    bool deliver();
    /// Lets the desktop's input method work exactly while a text field has the focus.
    void followFocus();

private:
    Vec2 toScreenUnits(int x, int y) const;

    Window& m_window;
    Scene& m_scene;
    Rect m_textArea;
};

}  // namespace ozm
