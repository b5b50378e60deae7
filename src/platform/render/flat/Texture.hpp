#pragma once

#include <optional>
#include <vector>

#include "platform/render/Frame.hpp"
#include "platform/render/flat/Quad.hpp"

namespace ozm {

/// An OpenGL texture that holds bitmaps as they are: blue first, top row first.
class Texture {
public:
    explicit Texture(PixelSize size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void write(const Bitmap& bitmap, int left, int top);
    TextureRegion region(int left, int top, PixelSize size) const;

private:
    TextureId m_id = kNoTexture;
    PixelSize m_size;
};

/// One square texture that many small bitmaps share, so that they can be drawn in one call.
class Atlas {
public:
    explicit Atlas(int side) : m_texture({side, side}), m_side(side) {}

    int side() const { return m_side; }
    /// Where the bitmap now lies, unless there is no room for it.
    std::optional<TextureRegion> add(const Bitmap& bitmap);
    void clear() { m_shelves.clear(); }

private:
    /// A row of bitmaps of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* shelfFor(int width, int height);

    Texture m_texture;
    int m_side;
    std::vector<Shelf> m_shelves;
};

}  // namespace ozm
