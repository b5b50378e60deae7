/*
 * Uploads bitmaps to OpenGL textures and packs small ones into one shared square. Adding to the
 * atlas pads the bitmap, finds or opens a shelf, claims width on it, writes the pixels and returns
 * the coordinates of the unpadded part. Space on a shelf comes back when all shelves are cleared
 * together.
 */
#include "platform/render/flat/Texture.hpp"

#include <epoxy/gl.h>

#include <algorithm>

namespace ozm {
namespace {

constexpr int kShelfStep = 8;

/// With its edge pixels repeated once all round, so that filtering never reads a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap result{bitmap.width + 2, bitmap.height + 2, {}};
    result.pixels.reserve(static_cast<std::size_t>(result.width) * result.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        // The clamp makes row -1 repeat row 0 and row `height` repeat the last one. The bitmap
        // must have at least one row and one column to copy from.
        const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
        result.pixels.push_back(row[0]);
        result.pixels.insert(result.pixels.end(), row, row + bitmap.width);
        result.pixels.push_back(row[bitmap.width - 1]);
    }
    return result;
}

}  // namespace

Texture::Texture(PixelSize size) : m_size(size) {
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
}

Texture::~Texture() {
    glDeleteTextures(1, &m_id);
}

void Texture::write(const Bitmap& bitmap, int left, int top) {
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

TextureRegion Texture::region(int left, int top, PixelSize size) const {
    const Vec2 whole(m_size.width, m_size.height);
    // The top row is stored first, so the bottom edge has the larger v and is given as the
    // region's minimum.
    return {m_id, {Vec2(left, top + size.height) / whole, Vec2(left + size.width, top) / whole}};
}

std::optional<TextureRegion> Atlas::add(const Bitmap& bitmap) {
    const Bitmap bordered = withBorder(bitmap);
    Shelf* shelf = shelfFor(bordered.width, bordered.height);
    if (!shelf) return std::nullopt;

    const int left = shelf->used;
    shelf->used += bordered.width;
    m_texture.write(bordered, left, shelf->top);
    return m_texture.region(left + 1, shelf->top + 1, {bitmap.width, bitmap.height});
}

Atlas::Shelf* Atlas::shelfFor(int width, int height) {
    // Rounds up to a whole step: 21 becomes 24. Shelves 24 to 36 high then qualify, so a low
    // bitmap does not waste a tall shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        const bool isSnug = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (isSnug && shelf.used + width <= m_side) return &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (width > m_side || top + shelfHeight > m_side) return nullptr;
    return &m_shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace ozm
