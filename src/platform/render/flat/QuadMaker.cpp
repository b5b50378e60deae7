/*
 * Turns draw items, given in units around the middle of the frame, into quads in pixels from its
 * bottom left. QuadMaker::add stores what an item's quads share in m_rect and m_base, then calls
 * the overload for its content, which fetches any raster from the RasterCache and sends its quads
 * on, clipped where they can be cropped. Quads keep the order of the items, bottom first, and the
 * overdraw pass relies on that. They own neither their textures nor their custom drawings, so both
 * must last until the frame is painted.
 */
#include "platform/render/flat/QuadMaker.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace ozm {
namespace {

constexpr float kLongestPictureSide = 4096;
/// A size this close to that of its raster is drawn one to one.
constexpr float kSizeTolerance = 0.01f;
constexpr float kStrokeSteps = 2;
constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Halves always go up, so a size stays the same wherever it is on the screen.
Vec2 rounded(Vec2 point) {
    // The extra thousandth lifts a half that float error left just short: 2.4995 becomes 3.
    constexpr float kJustOverHalf = 0.501f;
    return glm::floor(point + kJustOverHalf);
}

Rect rounded(const Rect& rect) {
    return {rounded(rect.min), rounded(rect.max)};
}

Rect upright(const Rect& rect) {
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

/// At least one pixel, and none outside the picture.
Rect pixelsOf(const Rect& fractions, Vec2 size) {
    // With ten pixels, 0.25 to 0.75 gives 3 to 8. An empty range at 1 gives 9 to 10, because the
    // minimum stops one pixel before the end.
    const Vec2 min = glm::clamp(rounded(fractions.min * size), Vec2(0), size - 1.0f);
    return {min, glm::clamp(rounded(fractions.max * size), min + 1.0f, size)};
}

bool isAbout(Vec2 size, Vec2 other, float tolerance) {
    return std::abs(size.x - other.x) <= tolerance && std::abs(size.y - other.y) <= tolerance;
}

CornerShape cornerOf(const DrawBox& box, Vec2 size, float pixelsPerUnit) {
    // Half the shorter side is the most that two opposite corners can each take without
    // overlapping.
    const float limit = std::floor(std::min(size.x, size.y) / 2);
    const auto whole = [&](float units) {
        return static_cast<int>(std::clamp(std::round(units * pixelsPerUnit), 0.0f, limit));
    };
    // Strokes snap to half pixels but never get thinner than one before the limit applies: 1.3
    // pixels becomes 1.5, and 0.4 becomes 1.
    const float stroke = std::max(1.0f, std::round(box.stroke * pixelsPerUnit * kStrokeSteps) / kStrokeSteps);
    return {whole(box.radius), box.stroke > 0 ? std::min(stroke, limit) : 0, whole(box.feather)};
}

class QuadMaker {
public:
    QuadMaker(PixelSize frame, RasterCache& rasters)
        : m_frame{{0, 0}, {frame.width, frame.height}},
          m_pixelsPerUnit(pixelsPerUnit(frame)),
          m_rasters(rasters) {}

    void add(const DrawItem& item) {
        m_rect = toPixels(item.rect);
        m_base = {.area = upright(m_rect),
                  .needsFiltering = item.angle != 0,
                  .angle = glm::radians(item.angle),
                  .pivot = m_rect.centre(),
                  .clip = rounded(toPixels(item.clip).intersection(m_frame))};
        // The turned bounds are tested, since a turned item can reach into the clip when its
        // upright area does not.
        if (m_base.area.empty() || !m_base.bounds().overlaps(m_base.clip)) return;
        std::visit([this](const auto& content) { add(content); }, item.content);
    }

    std::vector<Quad> take() { return std::move(m_quads); }

private:
    Rect toPixels(const Rect& units) const {
        return {units.min * m_pixelsPerUnit + m_frame.centre(),
                units.max * m_pixelsPerUnit + m_frame.centre()};
    }

    void add(const DrawBox& box) {
        if (box.top.a <= 0 && box.bottom.a <= 0) return;
        Quad whole = m_base;
        whole.area = rounded(whole.area);
        // A very thin box could round to nothing, so it keeps at least one pixel each way.
        whole.area.max = glm::max(whole.area.max, whole.area.min + 1.0f);
        whole.bottom = box.bottom;
        whole.top = box.top;
        if (box.top.a >= 1 && box.bottom.a >= 1) whole.opaque = whole.area;

        CornerShape shape = cornerOf(box, whole.area.size(), m_pixelsPerUnit);
        if (whole.angle != 0 && shape.feather == 0 && shape.stroke == 0) {
            // A turned edge crosses pixels, so it needs one to fade in.
            whole.area = whole.area.grown(1);
            // Once the area has grown by 1, the true edge lies at depth 1, where a feather of 2
            // gives half coverage.
            shape.feather = 2;
        }
        if (shape.reach() == 0) return emit(whole);
        addNinePatch(whole, shape);
    }

    /// Corners come from one mirrored raster, edges from its last row or column, and the rest is plain.
    void addNinePatch(const Quad& whole, const CornerShape& shape) {
        const TextureRegion corner = m_rasters.corner(shape).region;
        const auto reach = static_cast<float>(shape.reach());
        const Rect outer = whole.area;
        const Rect inner = outer.grown(-reach);
        const std::array<Vec2, 4> lines{outer.min, inner.min, inner.max, outer.max};
        // The raster is reach + 1 pixels wide. With a reach of 4, a corner takes 0 to 0.8 of it
        // and an edge samples 0.9, the middle of the last pixel, so filtering mixes in no
        // neighbour.
        const float seam = reach / (reach + 1);
        const float edge = (seam + 1) / 2;
        // The last pair runs backwards, which mirrors the corner for the far side.
        const std::array<Vec2, 3> depths{Vec2(0, seam), Vec2(edge, edge), Vec2(seam, 0)};
        const bool hasPlainEdges = shape.stroke == 0 && shape.feather == 0;

        for (const int row : {0, 1, 2}) {
            if (row == 1 && hasPlainEdges) {
                // One strip across the full width gives a larger opaque quad, which can hide more
                // of what lies below than separate cells could.
                emitPart(whole, {{outer.min.x, inner.min.y}, {outer.max.x, inner.max.y}}, {});
                continue;
            }
            for (const int column : {0, 1, 2}) {
                const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
                // Rows count up from the bottom, but the raster shows a top left corner, so its
                // outer edge is at fraction 1.
                const Rect fractions{{depths[column][0], 1 - depths[row][0]},
                                     {depths[column][1], 1 - depths[row][1]}};
                const bool isMiddle = row == 1 && column == 1;
                if (isMiddle && shape.stroke > 0) continue;
                const bool isPlain = isMiddle || (column == 1 && hasPlainEdges);
                emitPart(whole, cell, isPlain ? TextureRegion() : corner.part(fractions));
            }
        }
    }

    void emitPart(const Quad& whole, const Rect& cell, const TextureRegion& source) {
        if (cell.empty()) return;
        // Cropping the whole box gives each part its own share of the gradient.
        Quad part = whole.cropped(cell);
        part.source = source;
        // Textured parts may hold faded pixels, so they must not count as hiding what is below.
        if (source.texture != kNoTexture) part.opaque = {};
        emit(part);
    }

    void add(const DrawPicture& picture) {
        if (!picture.picture || picture.tint.a <= 0 || picture.part.empty()) return;

        // Rounded corners belong to the part that shows, so that part gets a raster of its own.
        const bool isCutOut = picture.radius > 0;
        const Vec2 size = rasterSizeOf(picture);
        const Rect cut = pixelsOf(isCutOut ? picture.part : kWhole, size);
        const Rect part = isCutOut ? kWhole : picture.part;
        // roundCorners needs a radius of no more than half of either side.
        const float radius =
            std::min({std::round(picture.radius * m_pixelsPerUnit), cut.width() / 2, cut.height() / 2});
        const Raster& raster =
            m_rasters.picture(picture.picture, {static_cast<int>(size.x), static_cast<int>(size.y)},
                              toViewport(cut), static_cast<int>(radius));
        Quad quad = m_base;
        // The area is upright, so a mirrored item swaps its texture coordinates instead.
        quad.source = raster.region.part(mirroredLikeRect(part));
        quad.bottom = quad.top = picture.tint;
        // One to one needs the whole raster to show at within a pixel of its size: an area 99.4
        // wide is widened to fit its raster of 100. Turned items still keep the filtering set in
        // m_base.
        if (isAbout(part.size() * raster.size, raster.size, kSizeTolerance) &&
            isAbout(quad.area.size(), raster.size, 1)) {
            quad.area.min = rounded(quad.area.centre() - raster.size / 2.0f);
            quad.area.max = quad.area.min + raster.size;
        } else {
            quad.needsFiltering = true;
        }
        if (raster.isOpaque && picture.tint.a >= 1) {
            // isOpaque was found before the corners were rounded, so the rows they touch are left
            // out. A radius of 10 on a raster drawn at twice its height takes 20 pixels off the
            // top and the bottom. Rounding inwards then drops partly covered pixels.
            const Vec2 rim(0, std::ceil(radius * quad.area.height() / raster.size.y));
            quad.opaque = {glm::ceil(quad.area.min + rim), glm::floor(quad.area.max - rim)};
        }
        emit(quad);
    }

    Vec2 rasterSizeOf(const DrawPicture& picture) const {
        // Without a rest size the raster follows the size on screen: half a picture drawn 200 wide
        // needs a whole of 400. With one, the raster stays the same while the item grows or
        // shrinks.
        const Vec2 wanted = picture.restSize == Vec2() ? m_base.area.size() / picture.part.size()
                                                       : picture.restSize * m_pixelsPerUnit;
        // Taking the tolerance off first keeps 100.005 at 100 rather than 101.
        return glm::clamp(glm::ceil(wanted - kSizeTolerance), 1.0f, kLongestPictureSide);
    }

    Rect mirroredLikeRect(Rect part) const {
        if (m_rect.width() < 0) std::swap(part.min.x, part.max.x);
        if (m_rect.height() < 0) std::swap(part.min.y, part.max.y);
        return part;
    }

    void add(const DrawText& drawn) {
        const auto text = std::dynamic_pointer_cast<const PaintableText>(drawn.text);
        if (!text || drawn.color.a <= 0 || text->size().x <= 0) return;

        // Plain text is rasterised white and tinted, so a change of colour costs nothing.
        const bool isTinted = !text->hasColouredSpans();
        const Raster& raster = m_rasters.text(text, m_pixelsPerUnit, isTinted ? kWhite : drawn.color);
        Quad quad = m_base;
        quad.source = raster.region;
        // Text with coloured spans has its colours in the raster, so only alpha is left to apply.
        quad.bottom = quad.top = isTinted ? drawn.color : kWhite.withAlpha(drawn.color.a);

        Vec2 stretch = quad.area.size() / (text->size() * m_pixelsPerUnit);
        Vec2 topLeft(quad.area.min.x, quad.area.max.y);
        if (isAbout(stretch, {1, 1}, kSizeTolerance)) {
            stretch = {1, 1};
            topLeft = rounded(topLeft);
        } else {
            quad.needsFiltering = true;
        }
        // The offset counts down from the top while pixels count up: a top of 100, an offset of 2
        // and a height of 20 give 78 to 98.
        quad.area.min = topLeft + Vec2(raster.offset.x, -raster.offset.y - raster.size.y) * stretch;
        quad.area.max = quad.area.min + raster.size * stretch;
        emit(quad);
    }

    void add(const DrawCustom& custom) {
        if (!custom.drawing) return;
        // This quad does not take over the item's angle, so a custom drawing stays upright.
        Quad quad{.area = rounded(m_base.area), .custom = custom.drawing.get(), .clip = m_base.clip};
        if (custom.drawing->isOpaque()) quad.opaque = quad.area.intersection(quad.clip);
        if (!quad.area.empty()) m_quads.push_back(quad);
    }

    void emit(const Quad& quad) {
        // These keep their clip for later, and the painter applies it as a scissor.
        if (!quad.canBeCropped()) return m_quads.push_back(quad);
        const Rect visible = quad.area.intersection(quad.clip);
        if (!visible.empty()) m_quads.push_back(visible == quad.area ? quad : quad.cropped(visible));
    }

    Rect m_frame;
    float m_pixelsPerUnit;
    RasterCache& m_rasters;
    std::vector<Quad> m_quads;
    /// The item being added: its rectangle in pixels, which may be mirrored, and what its quads share.
    Rect m_rect;
    Quad m_base;
};

}  // namespace

std::vector<Quad> makeQuads(const DrawList& items, PixelSize frame, RasterCache& rasters) {
    QuadMaker maker(frame, rasters);
    for (const DrawItem& item : items) maker.add(item);
    return maker.take();
}

}  // namespace ozm
