#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/flat/Corners.hpp"
#include "platform/render/flat/Texture.hpp"

namespace ozm {

/// A bitmap that is ready to be drawn.
struct Raster {
    TextureRegion region;
    Vec2 size{};
    /// For a text, as in PaintableText::Pixels.
    Vec2 offset{};
    /// Apart from rounded corners.
    bool isOpaque = false;
};

/// Rasterises pictures, texts and corners once, and keeps them in textures while they are in use.
class RasterCache {
public:
    explicit RasterCache(PixelSize frame);

    /// Whether the atlas has the right size for such frames.
    bool suits(PixelSize frame) const;
    /// Makes room. What was handed out before is no longer valid.
    void beginFrame();

    /// A part, in pixels from the bottom left, of the picture at a size. The radius rounds that part.
    const Raster& picture(const PicturePtr& picture, PixelSize size, const Viewport& part, int radius);
    const Raster& text(const std::shared_ptr<const PaintableText>& text, float pixelsPerUnit, Color color);
    const Raster& corner(const CornerShape& shape);
    /// A white point in the atlas, which lets plain colour share a call with pictures.
    TextureRegion white();

private:
    /// The numbers that tell rasters of one source apart.
    using Variant = std::array<int, 7>;

    struct Key {
        std::uintptr_t source = 0;
        Variant variant{};

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Raster raster;
        /// Tells the source from a later one at the same address.
        std::weak_ptr<const void> source;
        /// For what is too large for the atlas, or came when it was full.
        std::unique_ptr<Texture> ownTexture;
        std::uint64_t lastFrame = 0;

        float pixels() const { return raster.size.x * raster.size.y; }
    };

    using Painter = std::function<Bitmap(Raster&)>;

    const Raster& find(const std::shared_ptr<const void>& source, Variant variant, const Painter& paint);
    void store(Entry& entry, const Bitmap& bitmap);
    void emptyAtlasIfMostlyStale();
    void dropStaleTextures();

    Atlas m_atlas;
    std::map<Key, Entry> m_entries;
    std::uint64_t m_frame = 0;
    bool m_isAtlasFull = false;
    bool m_hasNewTexture = false;
};

}  // namespace ozm
