/*
 * Draws icons out of a font: makeIconPicture lays out the icon's name once, and the picture then
 * fills that glyph's outline in white at the size asked for. A name that does not come out as one
 * glyph yields null.
 */
#include "platform/render/Cairo.hpp"
#include "platform/render/PictureFormats.hpp"

namespace ozm {
namespace {

// The size here must match kIconSize, which the drawing scales from, so the two change together.
constexpr const char* kIconFont = "Material Icons 24px";
constexpr double kIconSize = 24;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789_";

/// The font draws an icon as the ligature of its name. An unknown name stays several glyphs.
bool isOneGlyph(PangoLayout* layout) {
    const GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
    return runs && !runs->next && static_cast<const PangoGlyphItem*>(runs->data)->glyphs->num_glyphs == 1;
}

class IconPicture : public Picture {
public:
    explicit IconPicture(GObjectPtr<PangoLayout> layout) : m_layout(std::move(layout)) {}

    Vec2 naturalSize() const override { return {kIconSize, kIconSize}; }

    Bitmap rasterise(int width, int height) const override {
        return paintBitmap(width, height, [&](cairo_t* cairo) {
            cairo_scale(cairo, width / kIconSize, height / kIconSize);
            // A layout line is placed by its baseline, which goes on the bottom edge of the 24
            // unit square.
            cairo_move_to(cairo, 0, kIconSize);
            pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(m_layout.get(), 0));
            cairo_set_source_rgb(cairo, 1, 1, 1);
            cairo_fill(cairo);
        });
    }

private:
    GObjectPtr<PangoLayout> m_layout;
};

}  // namespace

PicturePtr makeIconPicture(std::string_view name) {
    // A lone letter would pass isOneGlyph as a plain letter, so a name needs at least two
    // characters.
    if (name.size() < 2 || name.find_first_not_of(kNameLetters) != std::string_view::npos) return nullptr;

    // The layout keeps its own reference to the context, so the temporary owner may go.
    GObjectPtr<PangoLayout> layout(pango_layout_new(makeScalableTextContext().get()));
    PangoFontDescription* font = pango_font_description_from_string(kIconFont);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), name.data(), static_cast<int>(name.size()));
    return isOneGlyph(layout.get()) ? std::make_shared<IconPicture>(std::move(layout)) : nullptr;
}

}  // namespace ozm
