#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.hpp"

namespace ozm {

/// Pixels in rows from the top, each premultiplied 0xAARRGGBB, as Cairo keeps them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Something that can be drawn at any size. It never changes, so a renderer may cache it by identity.
class Picture {
public:
    virtual ~Picture() = default;

    /// The size that it was made for, which gives its proportions.
    virtual Vec2 naturalSize() const = 0;
    virtual Bitmap rasterise(int width, int height) const = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The scene service that finds and makes pictures. It needs no window. Failures yield null.
class Pictures {
public:
    virtual ~Pictures() = default;

    /// "icon/<Material icon name>" (white, for tinting), "flag/<ISO code>", or the path of an SVG file
    /// below assets/art without its ending. The same name always yields the same picture.
    virtual PicturePtr named(std::string_view name) = 0;
    /// Art composed at run time. The same text yields the same picture while someone holds it.
    virtual PicturePtr fromSvg(const std::string& svg) = 0;
    /// Art composed at run time that is kept long and drawn at few sizes: it holds only its text, and
    /// parses it again for each rasterisation.
    virtual PicturePtr fromSvgText(std::string svg) = 0;
    virtual PicturePtr fromBitmap(Bitmap bitmap) = 0;
    /// A PNG or JPEG file from outside, refused when a side is longer than `maxSide` pixels.
    virtual PicturePtr decode(std::string_view bytes, int maxSide) = 0;
};

}  // namespace ozm
