/*
 * Shapes text with Pango and turns it into pixels with Cairo. PangoTextEngine::shape looks a block
 * up in two caches and otherwise builds a PangoText, whose constructor sets font, spans, direction
 * and limits before it measures the box that the other methods rely on. Lengths inside the layout
 * are in Pango units at one fixed font size; m_scale takes them to screen units, and rasterise
 * takes them on to pixels. The engine's Han forms are not part of the cache key, so changing them
 * empties both caches.
 */
#include "platform/render/PangoTextEngine.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "platform/base/Utf8.hpp"
#include "platform/render/Cairo.hpp"

namespace ozm {
namespace {

/// By `HanForms`.
constexpr const char* kFamilies[] = {
    "Inter,Noto Sans Arabic,Noto Sans CJK JP,Noto Sans,sans-serif",
    "Inter,Noto Sans Arabic,Noto Sans CJK SC,Noto Sans,sans-serif",
    "Inter,Noto Sans Arabic,Noto Sans CJK KR,Noto Sans,sans-serif",
};
/// Every text is laid out at this one size and then scaled, so fonts are looked up once for each weight.
constexpr int kLayoutSize = 32 * PANGO_SCALE;
/// The same for every script, so that a fallback font does not push lines apart.
constexpr int kLineHeight = kLayoutSize * 5 / 4;
// Keeps m_scale above zero, since limit and characterAt divide by it.
constexpr float kSmallestSize = 1;
// An eighth of the range of int, so that a huge width survives the cast and leaves Pango room to
// add to it.
constexpr float kWidestLayout = 1 << 28;
constexpr int kLongestBitmapSide = 4096;
/// Cairo puts glyphs on whole pixels, which spaces small letters unevenly. So they are drawn wider and
/// squeezed.
constexpr int kOversampling = 4;
// Counts the entries of one cache; with the older one, up to twice as many texts are held.
constexpr std::size_t kCacheGeneration = 1024;

void setFont(PangoLayout* layout, HanForms forms, int weight) {
    PangoFontDescription* font = pango_font_description_new();
    // The description keeps this pointer without copying the string, which works because kFamilies
    // lives as long as the program.
    pango_font_description_set_family_static(font, kFamilies[static_cast<int>(forms)]);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font, kLayoutSize);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

guint16 toPangoChannel(float channel) {
    return static_cast<guint16>(std::clamp(channel, 0.0f, 1.0f) * std::numeric_limits<guint16>::max());
}

/// Korean puts spaces between its words, and a line breaks only there, never between the syllables of a word.
void keepKoreanWordsWhole(const std::string& text, PangoAttrList* attributes) {
    const char* const begin = text.c_str();
    const char* word = nullptr;
    bool isKorean = false;
    // Walks by whole characters, so the text must be valid UTF-8 without zeros inside, as setSpans
    // makes it. The final zero counts as a space, which closes the last word.
    for (const char* at = begin;; at = g_utf8_next_char(at)) {
        const bool atEnd = *at == '\0';
        const gunichar character = atEnd ? ' ' : g_utf8_get_char(at);
        if (!g_unichar_isspace(character)) {
            if (!word) word = at;
            // One Hangul letter marks the whole word, along with any digits, Latin letters or
            // punctuation joined to it.
            isKorean = isKorean || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
            continue;
        }
        if (word && isKorean) {
            // Pango counts in bytes and leaves out the end index: in "가 나다" the words cover 0 to 3
            // and 4 to 10. The list takes ownership of the attribute.
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = static_cast<guint>(word - begin);
            whole->end_index = static_cast<guint>(at - begin);
            pango_attr_list_insert(attributes, whole);
        }
        word = nullptr;
        isKorean = false;
        if (atEnd) return;
    }
}

// Joins the spans into one text, so that shaping and line breaks run across their borders, and
// marks each coloured span by its byte range in that text.
void setSpans(PangoLayout* layout, const std::vector<TextSpan>& spans) {
    std::string text;
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(kLineHeight));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    for (const TextSpan& span : spans) {
        const std::size_t start = text.size();
        text += utf8::repaired(span.text);
        // A span without a colour takes the one that rasterise sets on the Cairo context.
        if (!span.color) continue;

        PangoAttribute* color = pango_attr_foreground_new(
            toPangoChannel(span.color->r), toPangoChannel(span.color->g), toPangoChannel(span.color->b));
        color->start_index = static_cast<guint>(start);
        color->end_index = static_cast<guint>(text.size());
        pango_attr_list_insert(attributes, color);
    }
    // A zero would end the text early, as it is passed on without a length. One byte replaces one
    // byte, so the colour ranges above stay right.
    std::ranges::replace(text, '\0', ' ');
    keepKoreanWordsWhole(text, attributes);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

PangoAlignment toPango(TextAlign align) {
    switch (align) {
        case TextAlign::Centre: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_LEFT;
    }
}

/// A text with any letter of a script that is written from the right, such as Persian, reads from the right
/// as a whole, even where it begins with a Latin name or currency. Its start is where a Latin text ends.
bool readsFromTheRight(const std::vector<TextSpan>& spans) {
    return std::ranges::any_of(spans, [](const TextSpan& span) {
        return std::ranges::any_of(utf8::decode(span.text), [](char32_t character) {
            const GUnicodeScript script = g_unichar_get_script(character);
            return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
        });
    });
}

TextAlign fromTheRight(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return TextAlign::Right;
        case TextAlign::Right: return TextAlign::Left;
        default: return align;
    }
}

GObjectPtr<PangoContext> makeRightToLeftContext() {
    GObjectPtr<PangoContext> context = makeScalableTextContext();
    pango_context_set_base_dir(context.get(), PANGO_DIRECTION_RTL);
    return context;
}

// Averages each run of kOversampling pixels into one. The width must be a multiple of
// kOversampling, as rasterise makes it, or a run would cross into the next row.
Bitmap squeezed(const Bitmap& wide) {
    // Two channels are summed at a time, each with room to carry.
    constexpr std::uint32_t kEveryOtherChannel = 0x00FF00FF;
    constexpr int kChannelBits = 8;
    Bitmap bitmap{wide.width / kOversampling, wide.height, {}};
    bitmap.pixels.reserve(wide.pixels.size() / kOversampling);
    for (std::size_t first = 0; first < wide.pixels.size(); first += kOversampling) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        for (const std::uint32_t pixel : std::span(wide.pixels).subspan(first, kOversampling)) {
            // Each channel has 16 bits to itself, and four times 255 is 1020, so no sum spills
            // into its neighbour.
            low += pixel & kEveryOtherChannel;
            high += pixel >> kChannelBits & kEveryOtherChannel;
        }
        // Dividing the packed sums pushes the upper channel's remainder into the bits below it,
        // and the mask removes it. A channel of 255, 255, 0, 0 sums to 510 and gives 127.
        bitmap.pixels.push_back((low / kOversampling & kEveryOtherChannel) |
                                (high / kOversampling & kEveryOtherChannel) << kChannelBits);
    }
    return bitmap;
}

class PangoText : public PaintableText {
public:
    // With PANGO_SCALE at 1024, a block of size 64 has the scale 64 / 32768 = 1 / 512, so a line
    // of 40960 Pango units is 80 screen units high. The order of the body matters: the box is
    // measured after everything that shapes the layout has been set.
    PangoText(PangoContext* context, HanForms forms, const TextBlock& block, bool fromRight)
        : m_layout(pango_layout_new(context)),
          m_scale(std::max(block.size, kSmallestSize) / kLayoutSize),
          m_hasColouredSpans(
              std::ranges::any_of(block.spans, [](auto& span) { return span.color.has_value(); })) {
        setFont(m_layout.get(), forms, block.weight);
        setSpans(m_layout.get(), block.spans);
        // The context sets the direction of every paragraph, rather than its first strong letter.
        pango_layout_set_auto_dir(m_layout.get(), !fromRight);
        // With automatic direction off, Pango does not mirror the alignment of lines that read
        // from the right, so fromTheRight does it.
        pango_layout_set_alignment(m_layout.get(),
                                   toPango(fromRight ? fromTheRight(block.align) : block.align));
        // Without a width the text neither wraps nor is cut, and maxLines has no effect.
        if (block.width > 0) limit(block.width, block.maxLines);
        pango_layout_get_extents(m_layout.get(), nullptr, &m_box);

        // A line that mixes fonts comes out a little taller, which must not move the layout around it.
        const int height = pango_layout_get_line_count(m_layout.get()) * kLineHeight;
        // Spreads the surplus evenly above and below: a single line measured at 41960 moves the
        // top down by 500 and keeps a height of 40960.
        m_box.y += (m_box.height - height) / 2;
        m_box.height = height;
    }

    Vec2 size() const override { return Vec2(m_box.width, m_box.height) * m_scale; }
    bool hasColouredSpans() const override { return m_hasColouredSpans; }

    float caretOffset(std::size_t character) const override {
        const char* text = pango_layout_get_text(m_layout.get());
        const auto count = static_cast<std::size_t>(pango_layout_get_character_count(m_layout.get()));
        // Callers count characters while Pango counts bytes: in "éa" character 1 starts at byte 2.
        // A count past the end means the end.
        const char* place = g_utf8_offset_to_pointer(text, static_cast<glong>(std::min(character, count)));
        PangoRectangle caret;
        pango_layout_get_cursor_pos(m_layout.get(), static_cast<int>(place - text), &caret, nullptr);
        return static_cast<float>(caret.x - m_box.x) * m_scale;
    }

    std::size_t characterAt(float offset) const override {
        const char* text = pango_layout_get_text(m_layout.get());
        int byte = 0;
        int trailing = 0;
        const int x = m_box.x + static_cast<int>(offset / m_scale);
        // The height is the middle of the first line, so the answer comes from that line. An x
        // outside it gives the nearest end.
        pango_layout_xy_to_index(m_layout.get(), x, kLineHeight / 2, &byte, &trailing);
        // trailing is zero on the leading half of a letter and otherwise the characters to step
        // over it, so the result is the nearer caret place. Byte 2 of "éa" with trailing 1 gives 1
        // + 1 = 2.
        return static_cast<std::size_t>(g_utf8_pointer_to_offset(text, text + byte) + trailing);
    }

    Pixels rasterise(float pixelsPerUnit, Color color) const override {
        const float scale = m_scale * pixelsPerUnit;
        PangoRectangle ink;
        pango_layout_get_extents(m_layout.get(), &ink, nullptr);
        const Vec2 inkCorner = Vec2(ink.x - m_box.x, ink.y - m_box.y) * scale;
        // Whole pixels keep the bitmap on the pixel grid, and one more leaves a margin for
        // smoothed edges: an ink corner at -0.4 gives -2.
        const Vec2 offset(std::floor(inkCorner.x) - 1, std::floor(inkCorner.y) - 1);

        const auto paint = [&](cairo_t* cairo) {
            // Cairo applies the last of these transforms first. Letters are scaled to pixels, then
            // moved in real pixels, and the sideways stretch comes at the end, so the offsets need
            // no factor for it.
            cairo_scale(cairo, kOversampling, 1);
            cairo_translate(cairo, -offset.x - m_box.x * scale,
                            -offset.y + baselineSnap(scale) - m_box.y * scale);
            // pango_cairo_show_layout has already divided Pango units by PANGO_SCALE, which this
            // multiplies back in.
            cairo_scale(cairo, scale * PANGO_SCALE, scale * PANGO_SCALE);
            cairo_set_source_rgb(cairo, color.r, color.g, color.b);
            pango_cairo_show_layout(cairo, m_layout.get());
        };
        // Multiplying after the limit keeps the width a multiple of kOversampling, which squeezed
        // needs.
        const int width = bitmapSide(ink.width * scale) * kOversampling;
        return {squeezed(paintBitmap(width, bitmapSide(ink.height * scale), paint)), offset};
    }

private:
    void limit(float width, int maxLines) {
        // Rounded up, so that a text given exactly its own measured width does not wrap for a lost
        // fraction.
        pango_layout_set_width(m_layout.get(),
                               static_cast<int>(std::min(std::ceil(width / m_scale), kWidestLayout)));
        pango_layout_set_wrap(m_layout.get(), PANGO_WRAP_WORD_CHAR);
        if (maxLines <= 0) return;

        pango_layout_set_ellipsize(m_layout.get(), PANGO_ELLIPSIZE_END);
        // The spare three quarters let lines made taller by mixed fonts fit, but not one line
        // more. For two lines the height is 81920 + 30720 = 112640, while three would need 122880.
        pango_layout_set_height(m_layout.get(), maxLines * kLineHeight + kLineHeight * 3 / 4);
    }

    /// The shift that puts the first baseline on a pixel edge, which keeps small letters sharp.
    float baselineSnap(float scale) const {
        // The baseline is taken in pixels from the top of the box. One at 12.3 gives a shift of
        // -0.3, and no shift exceeds half a pixel.
        const float baseline =
            static_cast<float>(pango_layout_get_baseline(m_layout.get()) - m_box.y) * scale;
        return std::round(baseline) - baseline;
    }

    // The margins cover the pixel in front of the ink, the fraction lost to rounding its corner
    // down and the baseline's shift. Ink of 10.2 gives 11 + 3 = 14.
    static int bitmapSide(float ink) {
        constexpr int kMargins = 3;
        return std::min(static_cast<int>(std::ceil(ink)) + kMargins, kLongestBitmapSide);
    }

    GObjectPtr<PangoLayout> m_layout;
    /// Screen units for each unit of Pango.
    float m_scale;
    bool m_hasColouredSpans;
    // The text's box in Pango units, with its height set to whole lines of kLineHeight. Carets,
    // hits and the bitmap's offset are measured from its corner.
    PangoRectangle m_box{};
};

}  // namespace

// The base direction belongs to a context, and layouts share their context, so each direction has
// its own.
struct PangoTextEngine::Context {
    GObjectPtr<PangoContext> pango = makeScalableTextContext();
    GObjectPtr<PangoContext> fromRight = makeRightToLeftContext();
};

PangoTextEngine::PangoTextEngine() : m_context(std::make_unique<Context>()) {}

PangoTextEngine::~PangoTextEngine() = default;

// Keeps texts in two generations. A text found in the older one moves back to the recent one, so
// what is still asked for outlives the next change, and the rest is dropped with its generation.
std::shared_ptr<const ShapedText> PangoTextEngine::shape(const TextBlock& block) {
    if (const auto recent = m_recent.find(block); recent != m_recent.end()) return recent->second;

    const auto older = m_older.find(block);
    // The pointer is copied before the next line may replace m_older, which would leave the
    // iterator dangling.
    auto text = older != m_older.end() ? older->second : makeText(block);
    if (m_recent.size() >= kCacheGeneration) m_older = std::exchange(m_recent, {});
    m_recent.emplace(block, text);
    return text;
}

std::shared_ptr<const ShapedText> PangoTextEngine::makeText(const TextBlock& block) const {
    const bool fromRight = readsFromTheRight(block.spans);
    PangoContext* context = fromRight ? m_context->fromRight.get() : m_context->pango.get();
    return std::make_shared<PangoText>(context, m_hanForms, block, fromRight);
}

void PangoTextEngine::setHanForms(HanForms forms) {
    if (std::exchange(m_hanForms, forms) == forms) return;
    // Blocks do not carry the forms, so a kept text would come back with the old ones. Texts
    // already handed out stay as they are.
    m_recent.clear();
    m_older.clear();
}

// Covers just some of the fields. Blocks that differ elsewhere, such as in colour or weight, share
// a hash and are told apart by comparison.
std::size_t PangoTextEngine::BlockHash::operator()(const TextBlock& block) const {
    constexpr std::size_t kMultiplier = 31;
    std::size_t hash = std::hash<float>()(block.size + block.width);
    for (const TextSpan& span : block.spans) hash = hash * kMultiplier + std::hash<std::string>()(span.text);
    return hash;
}

}  // namespace ozm
