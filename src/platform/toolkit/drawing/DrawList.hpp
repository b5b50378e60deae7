#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/toolkit/drawing/Pictures.hpp"
#include "platform/toolkit/drawing/TextEngine.hpp"

namespace ozm {

/// A rounded rectangle, shaded from its top edge to its bottom edge.
struct DrawBox {
    Color top;
    Color bottom;
    float radius = 0;
    /// Above 0, only an outline this thick is drawn, inside the rectangle.
    float stroke = 0;
    /// Above 0, the edge fades out over this distance inside the rectangle: a shadow or a glow.
    float feather = 0;

    bool operator==(const DrawBox&) const = default;
};

/// A picture stretched over the rectangle.
struct DrawPicture {
    PicturePtr picture;
    Color tint;
    /// The size to rasterise at, in screen units. It stays the same while a tween scales the picture.
    Vec2 restSize{};
    /// The part of the picture that is shown, from 0 to 1 with y up.
    Rect part{{0, 0}, {1, 1}};
    /// Rounds the corners of the picture, at its rest size.
    float radius = 0;

    bool operator==(const DrawPicture&) const = default;
};

/// A text whose box is stretched over the rectangle. The colour's alpha also fades coloured spans.
struct DrawText {
    std::shared_ptr<const ShapedText> text;
    Color color;

    bool operator==(const DrawText&) const = default;
};

/// Where a custom drawing goes, in pixels from the bottom left of the frame buffer.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws with the graphics interface directly, between the 2D items around it: the 3D view.
class CustomDrawing {
public:
    virtual ~CustomDrawing() = default;

    /// The viewport and the scissor are set. Any state may be left changed but the bound frame buffer.
    virtual void draw(const Viewport& viewport) = 0;
    /// Whether it paints every pixel of its viewport, so that what lies beneath need not be drawn.
    virtual bool isOpaque() const { return false; }
};

struct DrawCustom {
    std::shared_ptr<CustomDrawing> drawing;
    /// Changes whenever the drawing would look different.
    std::uint64_t revision = 0;

    bool operator==(const DrawCustom&) const = default;
};

/// One thing to draw. Lengths are screen units: origin at the centre, y up, at least 1280 across and 720
/// high.
struct DrawItem {
    Rect rect;
    /// Nothing is drawn outside this rectangle.
    Rect clip;
    /// Degrees counter-clockwise about the centre of `rect`.
    float angle = 0;
    std::variant<DrawBox, DrawPicture, DrawText, DrawCustom> content;

    bool operator==(const DrawItem&) const = default;
};

/// A frame, bottom item first. A frame that equals the one before it need not be drawn again.
using DrawList = std::vector<DrawItem>;

}  // namespace ozm
