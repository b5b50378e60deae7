/*
 * Keeps rasters of pictures, text and box corners on the GPU between frames. find looks one up by
 * the address of its source and its variant, and paints and stores it if it is new; store puts
 * small bitmaps in the shared atlas and gives others a texture of their own. Eviction happens only
 * in beginFrame, which must run before a frame's first lookup, because quads hold texture regions
 * that have to stay valid until they are painted.
 */
#include "platform/render/flat/RasterCache.hpp"

#include <algorithm>
#include <bit>

namespace ozm {
namespace {

constexpr int kSmallAtlas = 2048;
constexpr int kLargeAtlas = 4096;
constexpr int kWidestFrameForSmallAtlas = 1600;
/// A bitmap may take up to one in this many of the atlas's pixels.
constexpr std::size_t kAtlasShares = 32;
constexpr std::uint32_t kAlphaBits = 0xFF000000;

int atlasSideFor(PixelSize frame) {
    return frame.width <= kWidestFrameForSmallAtlas ? kSmallAtlas : kLargeAtlas;
}

// Alpha is left out, so colours that differ only in alpha share a raster.
int packed(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 0xFF); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Bitmap cutOut(Bitmap whole, const Viewport& part) {
    if (part.width == whole.width && part.height == whole.height) return whole;
    Bitmap bitmap{part.width, part.height, {}};
    // The part is measured from the bottom, but bitmap rows run from the top: in a height of 100,
    // a part at 10 that is 30 high takes rows 60 to 89.
    for (int y = whole.height - part.y - part.height; y < whole.height - part.y; ++y) {
        const auto row = whole.pixels.begin() + y * whole.width + part.x;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + part.width);
    }
    return bitmap;
}

bool isOpaque(const Bitmap& bitmap) {
    // Alpha is the top byte, so a pixel reaches this value only when its alpha is full.
    return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= kAlphaBits; });
}

}  // namespace

RasterCache::RasterCache(PixelSize frame) : m_atlas(atlasSideFor(frame)) {}

bool RasterCache::suits(PixelSize frame) const {
    return m_atlas.side() == atlasSideFor(frame);
}

void RasterCache::beginFrame() {
    // Both evictions compare with m_frame while it still names the last frame, so they must come
    // before the increment.
    if (m_isAtlasFull) emptyAtlasIfMostlyStale();
    if (m_hasNewTexture) dropStaleTextures();
    ++m_frame;
    // Asking for white now marks it as in use and puts it back early if the atlas was just
    // emptied.
    white();
}

const Raster& RasterCache::picture(const PicturePtr& picture, PixelSize size, const Viewport& part,
                                   int radius) {
    return find(picture, {size.width, size.height, part.x, part.y, part.width, part.height, radius},
                [&](Raster& raster) {
                    Bitmap bitmap = cutOut(picture->rasterise(size.width, size.height), part);
                    // This is found before rounding, so it speaks of the picture alone; whoever
                    // uses it has to allow for the corners.
                    raster.isOpaque = isOpaque(bitmap);
                    roundCorners(bitmap, radius);
                    return bitmap;
                });
}

const Raster& RasterCache::text(const std::shared_ptr<const PaintableText>& text, float pixelsPerUnit,
                                Color color) {
    // The scale is compared bit by bit, so even a tiny difference makes a new raster.
    return find(text, {std::bit_cast<int>(pixelsPerUnit), packed(color)}, [&](Raster& raster) {
        PaintableText::Pixels pixels = text->rasterise(pixelsPerUnit, color);
        raster.offset = pixels.offset;
        return std::move(pixels.bitmap);
    });
}

const Raster& RasterCache::corner(const CornerShape& shape) {
    return find(nullptr, {shape.radius, std::bit_cast<int>(shape.stroke), shape.feather},
                [&](Raster&) { return rasteriseCorner(shape); });
}

TextureRegion RasterCache::white() {
    constexpr Vec2 kMiddle(0.5f, 0.5f);
    // An empty shape has a reach of 0 and so gives a single white pixel. The region shrinks to its
    // middle, where filtering cannot reach a neighbour in the atlas.
    return corner({}).region.part({kMiddle, kMiddle});
}

const Raster& RasterCache::find(const std::shared_ptr<const void>& source, Variant variant,
                                const Painter& paint) {
    const auto [place, isNew] =
        m_entries.try_emplace({reinterpret_cast<std::uintptr_t>(source.get()), variant});
    Entry& entry = place->second;
    // A new object may get the address of one that has died. The expired weak reference shows
    // this, and the entry is painted afresh. Corners have no source and never expire.
    if (isNew || (source && entry.source.expired())) {
        entry = {.source = source};
        store(entry, paint(entry.raster));
    }
    entry.lastFrame = m_frame;
    return entry.raster;
}

void RasterCache::store(Entry& entry, const Bitmap& bitmap) {
    entry.raster.size = {bitmap.width, bitmap.height};
    const auto side = static_cast<std::size_t>(m_atlas.side());
    // For a side of 2048 the limits are 131072 pixels, less than 1536 wide and at most 512 high:
    // 400 by 300 fits, 400 by 400 does not.
    if (bitmap.pixels.size() <= side * side / kAtlasShares && bitmap.width < m_atlas.side() * 3 / 4 &&
        bitmap.height <= m_atlas.side() / 4) {
        if (const auto region = m_atlas.add(bitmap)) {
            entry.raster.region = *region;
            return;
        }
        // The bitmap still gets its own texture below, so this frame is complete, and the next
        // beginFrame decides whether to empty the atlas.
        m_isAtlasFull = true;
    }
    const PixelSize size{bitmap.width, bitmap.height};
    entry.ownTexture = std::make_unique<Texture>(size);
    entry.ownTexture->write(bitmap, 0, 0);
    entry.raster.region = entry.ownTexture->region(0, 0, size);
    m_hasNewTexture = true;
}

/// An atlas that is full of things in use stays, or every frame would rasterise them all again.
void RasterCache::emptyAtlasIfMostlyStale() {
    float inUse = 0;
    float stale = 0;
    for (const auto& [key, entry] : m_entries) {
        if (!entry.ownTexture) (entry.lastFrame == m_frame ? inUse : stale) += entry.pixels();
    }
    // If the atlas stays, the next bitmap it has no room for sets this again.
    m_isAtlasFull = false;
    if (stale < inUse) return;

    // Entries must go along with the atlas, or find would hand out regions whose pixels are gone.
    std::erase_if(m_entries, [](const auto& item) { return !item.second.ownTexture; });
    m_atlas.clear();
}

/// Textures that are out of sight may take as much memory as the atlas; the longest unseen go first.
void RasterCache::dropStaleTextures() {
    std::vector<decltype(m_entries)::iterator> stale;
    for (auto item = m_entries.begin(); item != m_entries.end(); ++item) {
        if (item->second.ownTexture && item->second.lastFrame != m_frame) stale.push_back(item);
    }
    // The most recently seen come first and use up the allowance first.
    std::ranges::sort(stale, std::greater(), [](const auto& item) { return item->second.lastFrame; });

    auto allowance = static_cast<float>(m_atlas.side() * m_atlas.side());
    for (const auto& item : stale) {
        allowance -= item->second.pixels();
        // The allowance is not given back after a drop, so everything unseen for longer goes too.
        if (allowance < 0) m_entries.erase(item);
    }
    m_hasNewTexture = false;
}

}  // namespace ozm
