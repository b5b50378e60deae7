#pragma once

#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm {

/// The name of an OpenGL texture.
using TextureId = unsigned;
inline constexpr TextureId kNoTexture = 0;

/// A place in a texture: `min` is drawn at the bottom left of a quad, `max` at its top right.
struct TextureRegion {
    TextureId texture = kNoTexture;
    Rect uv;

    /// The part between these fractions of the region. It may be mirrored or have no width.
    TextureRegion part(const Rect& fractions) const {
        return {texture, {uv.min + fractions.min * uv.size(), uv.min + fractions.max * uv.size()}};
    }
};

/// A rectangle of pixels to fill, measured from the bottom left of the frame buffer.
struct Quad {
    Rect area;
    /// With no texture, the quad is plain colour.
    TextureRegion source;
    Color bottom;
    Color top;
    /// The part of the area through which nothing shows.
    Rect opaque;
    /// Whether its texels do not fall one to one on pixels.
    bool needsFiltering = false;

    /// Radians counter-clockwise about the pivot.
    float angle = 0;
    Vec2 pivot{};
    /// Drawn in place of the quad.
    CustomDrawing* custom = nullptr;
    /// Limits a quad that cannot be cropped.
    Rect clip;

    bool canBeCropped() const { return angle == 0 && !custom; }
    /// The same picture, showing only a part of its area.
    Quad cropped(const Rect& part) const;
    /// Where a point of the area lands after turning.
    Vec2 placed(Vec2 point) const;
    /// The upright rectangle around the turned area.
    Rect bounds() const;
};

/// For a rectangle that lies on whole pixels.
Viewport toViewport(const Rect& pixels);

}  // namespace ozm
