#pragma once

#include <memory>
#include <string>

#include "platform/render/Frame.hpp"

struct SDL_Window;

namespace ozm {

enum class WindowKind {
    Desktop,
    /// Needs no display and is never seen: for pictures and benchmarks.
    Offscreen,
};

/// A window whose OpenGL ES 3 context, with a depth buffer, is current for as long as it lives.
class Window {
public:
    /// Throws, with a sentence for the player, when there is no display or no OpenGL ES 3.
    Window(WindowKind kind, PixelSize size, const std::string& title = "");

    /// The size of the frame buffer.
    PixelSize pixelSize() const;
    /// The size that pointer positions refer to. It is smaller on a display of high density.
    PixelSize pointSize() const;
    bool isMinimised() const;
    bool isFullScreen() const;
    /// Full screen covers the desktop at its own resolution.
    void setFullScreen(bool isFull);
    void setIcon(const Bitmap& icon);
    /// Shows what has been drawn.
    void present();

private:
    struct Video {
        explicit Video(WindowKind kind);
        ~Video();
    };

    bool open(PixelSize size, const std::string& title, int samples);

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    /// What full screen took the place of.
    PixelSize m_windowedSize;
};

}  // namespace ozm
