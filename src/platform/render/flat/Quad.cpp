/*
 * Works out where a quad's pixels, texels and colours lie once it is cropped or turned. Cropping
 * happens in the quad's unturned space and keeps the pivot, so the parts of a turned box still fit
 * together after placed has turned their corners.
 */
#include "platform/render/flat/Quad.hpp"

#include <cmath>

namespace ozm {

Quad Quad::cropped(const Rect& part) const {
    // The area must not be empty, as its size divides here. Heights 0 to 100 cropped to 25 to 50
    // give 0.25 and 0.5, where texture and gradient are then cut.
    const Rect fractions{(part.min - area.min) / area.size(), (part.max - area.min) / area.size()};
    Quad result = *this;
    result.area = part;
    result.source = source.part(fractions);
    result.bottom = bottom.mixed(top, fractions.min.y);
    result.top = bottom.mixed(top, fractions.max.y);
    result.opaque = opaque.intersection(part);
    return result;
}

Vec2 Quad::placed(Vec2 point) const {
    if (angle == 0) return point;
    const Vec2 arm = point - pivot;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return pivot + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
}

Rect Quad::bounds() const {
    if (angle == 0) return area;
    const float cosine = std::abs(std::cos(angle));
    const float sine = std::abs(std::sin(angle));
    // The pivot need not be the centre, so the centre is turned too.
    return Rect::around(placed(area.centre()), {area.width() * cosine + area.height() * sine,
                                                area.width() * sine + area.height() * cosine});
}

Viewport toViewport(const Rect& pixels) {
    return {static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y), static_cast<int>(pixels.width()),
            static_cast<int>(pixels.height())};
}

}  // namespace ozm
