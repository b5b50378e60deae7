#pragma once

#include <pango/pangocairo.h>

#include <memory>

#include "platform/toolkit/drawing/Pictures.hpp"

// Owners for the objects of Cairo and GLib. Only source files include this.
namespace ozm {

struct CairoRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class Object>
using CairoPtr = std::unique_ptr<Object, CairoRelease>;
template <class Object>
using GObjectPtr = std::unique_ptr<Object, GObjectRelease>;

/// A surface that shares the bitmap's pixels.
inline CairoPtr<cairo_surface_t> surfaceOf(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    const int stride = bitmap.width * static_cast<int>(sizeof(std::uint32_t));
    return CairoPtr<cairo_surface_t>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride));
}

/// A transparent bitmap after `paint` has drawn on it.
template <class Paint>
Bitmap paintBitmap(int width, int height, Paint paint) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const auto surface = surfaceOf(bitmap);
    paint(CairoPtr<cairo_t>(cairo_create(surface.get())).get());
    cairo_surface_flush(surface.get());
    return bitmap;
}

/// A context whose layouts are not fitted to pixels, so they can be drawn at any scale.
inline GObjectPtr<PangoContext> makeScalableTextContext() {
    GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

}  // namespace ozm
