#pragma once

#include <memory>

#include "platform/render/Frame.hpp"
#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm {

class QuadPainter;
class RasterCache;

/// Draws frames into the OpenGL context that is current, which must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the whole frame, unless it equals the one drawn last. Says whether it drew.
    bool drawIfChanged(const DrawList& items, PixelSize size);
    void draw(const DrawList& items, PixelSize size);
    /// Makes the next frame count as changed, for when the window has lost its picture.
    void invalidate() { m_lastSize = {}; }

    /// How many calls the 2D items of the last frame took.
    int drawCalls() const { return m_drawCalls; }

private:
    std::unique_ptr<RasterCache> m_rasters;
    std::unique_ptr<QuadPainter> m_painter;
    DrawList m_lastItems;
    PixelSize m_lastSize;
    int m_drawCalls = 0;
};

}  // namespace ozm
