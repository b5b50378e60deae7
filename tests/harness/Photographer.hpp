#pragma once

#include "platform/device/Window.hpp"
#include "platform/render/Renderer.hpp"

namespace ozm {

/// Draws frames of any size with no display, all in one graphics context.
class Photographer {
public:
    Photographer();

    Bitmap picture(const DrawList& items, PixelSize size);

private:
    void makeFrameBuffer(PixelSize size);

    Window m_window;
    Renderer m_renderer;
    PixelSize m_size;
    /// These go with the context.
    unsigned m_frameBuffer = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_depthBuffer = 0;
};

}  // namespace ozm
