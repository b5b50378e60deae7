/*
 * Turns SVG text into pictures that librsvg paints at the size asked for. makeSvgPicture parses
 * the text once and keeps the parsed handle, while makeSvgTextPicture parses it only to check it
 * and learn its size, then keeps the text and parses again for each raster. Both return null for
 * text that is empty, does not parse or has no positive size, so a raster can divide by the
 * natural size.
 */
#include <librsvg/rsvg.h>

#include "platform/render/Cairo.hpp"
#include "platform/render/PictureFormats.hpp"

namespace ozm {
namespace {

Vec2 sizeOf(RsvgHandle* svg) {
    double width = 0;
    double height = 0;
    // This can fail, as when the size is given in percentages, and the viewBox then stands in.
    // With neither, the empty result makes makeSvgPicture return null.
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) return {width, height};

    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox ? Vec2(viewBox.width, viewBox.height) : Vec2();
}

class SvgPicture : public Picture {
public:
    SvgPicture(GObjectPtr<RsvgHandle> svg, Vec2 size) : m_svg(std::move(svg)), m_size(size) {}

    Vec2 naturalSize() const override { return m_size; }

    Bitmap rasterise(int width, int height) const override {
        return paintBitmap(width, height, [&](cairo_t* cairo) {
            const RsvgRectangle viewport{0, 0, m_size.x, m_size.y};
            // Each axis has its own scale: a 100 by 50 picture asked for at 200 by 200 is
            // stretched by 2 and by 4.
            cairo_scale(cairo, width / viewport.width, height / viewport.height);
            rsvg_handle_render_document(m_svg.get(), cairo, &viewport, nullptr);
        });
    }

private:
    GObjectPtr<RsvgHandle> m_svg;
    Vec2 m_size;
};

class SvgTextPicture : public Picture {
public:
    SvgTextPicture(std::string svg, Vec2 size) : m_svg(std::move(svg)), m_size(size) {}

    Vec2 naturalSize() const override { return m_size; }

    Bitmap rasterise(int width, int height) const override {
        // It parsed when it was made, and parses alike each time.
        return makeSvgPicture(m_svg)->rasterise(width, height);
    }

private:
    std::string m_svg;
    Vec2 m_size;
};

}  // namespace

PicturePtr makeSvgPicture(std::string_view svg) {
    if (svg.empty()) return nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(bytes, svg.size(), nullptr));
    if (!handle) return nullptr;

    const Vec2 size = sizeOf(handle.get());
    return size.x > 0 && size.y > 0 ? std::make_shared<SvgPicture>(std::move(handle), size) : nullptr;
}

PicturePtr makeSvgTextPicture(std::string svg) {
    const PicturePtr parsed = makeSvgPicture(svg);
    return parsed ? std::make_shared<SvgTextPicture>(std::move(svg), parsed->naturalSize()) : nullptr;
}

}  // namespace ozm
