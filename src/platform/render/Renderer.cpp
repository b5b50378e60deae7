/*
 * Turns a draw list into quads, drops those that would be painted over and paints the rest,
 * remembering the list and size to skip an equal frame.
 */
#include "platform/render/Renderer.hpp"

#include "platform/render/flat/Overdraw.hpp"
#include "platform/render/flat/QuadMaker.hpp"
#include "platform/render/flat/QuadPainter.hpp"
#include "platform/render/flat/RasterCache.hpp"

namespace ozm {

Renderer::Renderer() : m_painter(std::make_unique<QuadPainter>()) {}

Renderer::~Renderer() = default;

bool Renderer::drawIfChanged(const DrawList& items, PixelSize size) {
    if (size == m_lastSize && items == m_lastItems) return false;
    draw(items, size);
    return true;
}

void Renderer::draw(const DrawList& items, PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return;
    // Rasters are made for a frame size, so one they do not suit starts a new cache.
    if (!m_rasters || !m_rasters->suits(size)) m_rasters = std::make_unique<RasterCache>(size);

    m_rasters->beginFrame();
    const std::vector<Quad> quads = makeQuads(items, size, *m_rasters);
    m_drawCalls = m_painter->paint(withoutOverdraw(quads), size, m_rasters->white());
    // Recorded after painting, so a frame refused for its empty size leaves the record alone.
    m_lastItems = items;
    m_lastSize = size;
}

}  // namespace ozm
