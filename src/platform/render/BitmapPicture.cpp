/*
 * Turns PNG and JPEG bytes into pixels, and wraps a finished bitmap as a picture that can be drawn
 * at other sizes. decodeBitmap picks the format by the first bytes, feeds a gdk-pixbuf loader and
 * has toBitmap copy the result into the layout that Cairo reads. A failure yields an empty bitmap,
 * which makeBitmapPicture turns into null.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/render/Cairo.hpp"
#include "platform/render/PictureFormats.hpp"

namespace ozm {
namespace {

class BitmapPicture : public Picture {
public:
    explicit BitmapPicture(Bitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    Vec2 naturalSize() const override { return {m_bitmap.width, m_bitmap.height}; }

    Bitmap rasterise(int width, int height) const override {
        if (width == m_bitmap.width && height == m_bitmap.height) return m_bitmap;
        return paintBitmap(width, height, [&](cairo_t* cairo) {
            cairo_scale(cairo, static_cast<double>(width) / m_bitmap.width,
                        static_cast<double>(height) / m_bitmap.height);
            // The pattern takes its own reference to the surface, so the temporary owner may go at
            // the end of this statement.
            cairo_set_source_surface(cairo, surfaceOf(m_bitmap).get(), 0, 0);
            // Without padding, the filter would blend the edge pixels with the transparency around
            // them.
            cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
            cairo_paint(cairo);
        });
    }

private:
    Bitmap m_bitmap;
};

/// Only these two decoders ever see bytes from outside.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "png";
    if (bytes.starts_with("\xFF\xD8\xFF")) return "jpeg";
    return nullptr;
}

/// A size of nothing stops the decoder before it takes any memory for pixels.
void refuseIfTooLarge(GdkPixbufLoader* loader, int width, int height, const int* maxSide) {
    if (width > *maxSide || height > *maxSide) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Bitmap toBitmap(const GdkPixbuf* decoded) {
    constexpr std::uint32_t kOpaque = 0xFF;
    Bitmap bitmap{gdk_pixbuf_get_width(decoded), gdk_pixbuf_get_height(decoded), {}};
    const int channels = gdk_pixbuf_get_n_channels(decoded);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(decoded);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may end in padding, so each is found by the row stride and not by width times
        // channels.
        const guint8* pixel = gdk_pixbuf_read_pixels(decoded) + y * gdk_pixbuf_get_rowstride(decoded);
        for (int x = 0; x < bitmap.width; ++x, pixel += channels) {
            const std::uint32_t alpha = hasAlpha ? pixel[3] : kOpaque;
            // Cairo wants colours multiplied by alpha: red 200 at alpha 128 becomes 200 * 128 /
            // 255 = 100.
            const auto channel = [&](int index) { return pixel[index] * alpha / kOpaque; };
            bitmap.pixels.push_back(alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2));
        }
    }
    return bitmap;
}

}  // namespace

PicturePtr makeBitmapPicture(Bitmap bitmap) {
    // Rasterising divides by both sides and reads width times height pixels, so no side may be
    // zero and no pixel missing.
    const bool isWhole = bitmap.width > 0 && bitmap.height > 0 &&
                         bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height;
    return isWhole ? std::make_shared<BitmapPicture>(std::move(bitmap)) : nullptr;
}

Bitmap decodeBitmap(std::string_view bytes, int maxSide) {
    const char* format = formatOf(bytes);
    const GObjectPtr<GdkPixbufLoader> loader(format ? gdk_pixbuf_loader_new_with_type(format, nullptr)
                                                    : nullptr);
    if (!loader) return {};

    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseIfTooLarge), &maxSide);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool isRead = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr);
    // The loader must be closed before it is released, even after a failed write. Closing also
    // reports a file that ends early.
    const bool isComplete = gdk_pixbuf_loader_close(loader.get(), nullptr);
    // The loader owns this, so toBitmap copies the pixels out before the loader goes.
    const GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
    return isRead && isComplete && decoded ? toBitmap(decoded) : Bitmap();
}

}  // namespace ozm
