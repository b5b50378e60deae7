/*
 * Measures and paints page content with Pango and Cairo. A PageFont keeps one Pango layout, whose
 * text is replaced for each word that is measured or drawn, so nothing may rely on the text of an
 * earlier call. A PageCanvas draws straight into the pixels of a Bitmap, which must outlive it,
 * and maps page coordinates to them, so callers pass page pixels throughout. Clips nest: popClip
 * undoes the latest pushClip.
 */
#include "ui/web/PageCanvas.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ozm {
namespace {

constexpr int kLargestFont = 400;
constexpr float kLongestPictureSide = 2048;

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Shares the pixels and copies nothing, so the bitmap must stay in place while the surface is
// used. A row takes 4 bytes a pixel: 300 pixels give 1200.
Owned<cairo_surface_t, cairo_surface_destroy> surfaceOver(Bitmap& bitmap) {
    return Owned<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * static_cast<int>(sizeof bitmap.pixels[0])));
}

void addRoundedPath(cairo_t* cairo, const Rect& rect, float radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // Limits the radius to half the shorter side and to no less than 0: a box 6 by 6 with radius 6
    // gets 3, a circle.
    const double r = std::max(0.0f, std::min({radius, rect.width() / 2, rect.height() / 2}));
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, rect.max.x - r, rect.max.y - r, r, 0, kQuarter);
    cairo_arc(cairo, rect.min.x + r, rect.max.y - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cairo, rect.min.x + r, rect.min.y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(cairo, rect.max.x - r, rect.min.y + r, r, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(cairo);
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace

struct PageFont::Layout {
    Owned<PangoLayout, g_object_unref> pango;
    int ascent = 0;
    int descent = 0;
};

PageFont::PageFont(const Style& style) : m_layout(std::make_unique<Layout>()) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style.families.c_str());
    // The absolute size is in pixels and not points, in units of 1/1024: size 16 becomes 16384.
    pango_font_description_set_absolute_size(font.get(),
                                             std::clamp(style.size, 1, kLargestFont) * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    const Owned<PangoAttrList, pango_attr_list_unref> lines(pango_attr_list_new());
    if (style.underlined)
        pango_attr_list_insert(lines.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (style.struckOut) pango_attr_list_insert(lines.get(), pango_attr_strikethrough_new(true));

    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Words keep their width at every scale that the page is drawn at.
    pango_context_set_round_glyph_positions(context.get(), false);
    // The layout holds its own references or copies, so the context, font and attributes can be
    // released on return.
    m_layout->pango.reset(pango_layout_new(context.get()));
    PangoLayout* layout = m_layout->pango.get();
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_attributes(layout, lines.get());

    // Line height and baseline come from the font and not from the letter. The descent is what the
    // ascent leaves: a height of 19 with the baseline at 15 gives 4.
    int height = 0;
    pango_layout_set_text(layout, "x", -1);
    pango_layout_get_pixel_size(layout, nullptr, &height);
    m_layout->ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    m_layout->descent = height - m_layout->ascent;
}

PageFont::~PageFont() = default;

int PageFont::ascent() const {
    return m_layout->ascent;
}

int PageFont::descent() const {
    return m_layout->descent;
}

int PageFont::width(const char* text) const {
    int width = 0;
    pango_layout_set_text(m_layout->pango.get(), text, -1);
    pango_layout_get_size(m_layout->pango.get(), &width, nullptr);
    return PANGO_PIXELS(width);
}

struct PageCanvas::Context {
    Owned<cairo_t, cairo_destroy> cairo;
};

PageCanvas::PageCanvas(Bitmap& bitmap, const Rect& area)
    : m_context(std::make_unique<Context>()), m_scale(static_cast<float>(bitmap.width) / area.width()) {
    // Cairo keeps its own reference to the surface. Scaling before moving lets the move be given
    // in page pixels: for an area from x 100 to 400 on 600 pixels, the scale is 2 and page x 150
    // lands on 100.
    m_context->cairo.reset(cairo_create(surfaceOver(bitmap).get()));
    cairo_scale(m_context->cairo.get(), m_scale, static_cast<float>(bitmap.height) / area.height());
    cairo_translate(m_context->cairo.get(), -area.min.x, -area.min.y);
}

PageCanvas::~PageCanvas() = default;

void PageCanvas::fill(const Rect& rect, float radius, Color color) {
    if (rect.empty()) return;
    cairo_t* cairo = m_context->cairo.get();
    addRoundedPath(cairo, rect, radius);
    setColor(cairo, color);
    cairo_fill(cairo);
}

void PageCanvas::outline(const Rect& rect, float radius, float thickness, Color color) {
    cairo_t* cairo = m_context->cairo.get();
    // A stroke lies half on each side of its path, so the path is moved in: thickness 4 and radius
    // 10 give an inset of 2 and radius 8, and the outer edge meets the box.
    addRoundedPath(cairo, rect.grown(-thickness / 2), radius - thickness / 2);
    setColor(cairo, color);
    cairo_set_line_width(cairo, thickness);
    cairo_stroke(cairo);
}

void PageCanvas::text(const PageFont& font, const char* text, Vec2 topLeft, Color color) {
    cairo_t* cairo = m_context->cairo.get();
    PangoLayout* layout = font.m_layout->pango.get();
    pango_layout_set_text(layout, text, -1);
    // A word in a fallback font may be taller than the line, but stands on the same baseline.
    const int rise = PANGO_PIXELS(pango_layout_get_baseline(layout)) - font.ascent();
    setColor(cairo, color);
    cairo_move_to(cairo, topLeft.x, topLeft.y - static_cast<float>(rise));
    pango_cairo_show_layout(cairo, layout);
    cairo_new_path(cairo);
}

void PageCanvas::picture(const Picture& picture, const Rect& rect, bool repeated) {
    if (rect.empty()) return;
    const auto pixels = [&](float length) {
        return static_cast<int>(std::clamp(std::ceil(length * m_scale), 1.0f, kLongestPictureSide));
    };
    // Rasterised for its size on the bitmap: a width of 100.3 at scale 2 gives 201 pixels, within
    // 1 to 2048. The scaling below fits them to the box.
    Bitmap bitmap = picture.rasterise(pixels(rect.width()), pixels(rect.height()));

    cairo_t* cairo = m_context->cairo.get();
    cairo_save(cairo);
    cairo_translate(cairo, rect.min.x, rect.min.y);
    cairo_scale(cairo, rect.width() / static_cast<float>(bitmap.width),
                rect.height() / static_cast<float>(bitmap.height));
    cairo_set_source_surface(cairo, surfaceOver(bitmap).get(), 0, 0);
    if (repeated) cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
    // Paints all of the current clip, so a repeated picture is bounded by the clip and not by its
    // box.
    cairo_paint(cairo);
    // Also brings back the previous source, so the canvas keeps no hold on the local bitmap.
    cairo_restore(cairo);
}

void PageCanvas::pushClip(const Rect& rect, float radius) {
    cairo_t* cairo = m_context->cairo.get();
    cairo_save(cairo);
    addRoundedPath(cairo, rect, radius);
    cairo_clip(cairo);
}

void PageCanvas::popClip() {
    cairo_restore(m_context->cairo.get());
}

}  // namespace ozm
