/*
 * Lays out and paints a single HTML page with litehtml, while the fetching of style sheets and
 * pictures is left to the caller. isManageable and styleSheetAddresses work on the bare markup
 * through Gumbo, before a page exists. The constructor parses the markup, and litehtml calls back
 * into Host, which finds sheets by address, notes the pictures wanted and measures words. Pictures
 * supplied later through setPicture cause a new layout; linkAt and draw work on the laid-out tree,
 * and Host passes painting on to the PageCanvas of the moment.
 */
#include "ui/web/HtmlPage.hpp"

#include <gumbo.h>
#include <litehtml/litehtml.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utf8.hpp"
#include "ui/web/PageCanvas.hpp"
#include "ui/web/WebAddress.hpp"

namespace ozm {
namespace {

using litehtml::position;
using litehtml::tstring;
using litehtml::uint_ptr;

constexpr int kMostTags = 20'000;
constexpr int kDeepestNesting = 100;
constexpr int kDefaultFontSize = 16;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

void destroyTree(GumboOutput* tree) {
    gumbo_destroy_output(&kGumboDefaultOptions, tree);
}

using GumboTree = std::unique_ptr<GumboOutput, decltype(&destroyTree)>;

// The deleter is part of the returned pointer, so the tree is released by Gumbo's own function,
// with the same allocator that built it.
GumboTree parseHtml(const std::string& html) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;  // Each recorded error would hold a copy of all open tags.
    return {gumbo_parse_with_options(&options, html.data(), html.size()), destroyTree};
}

// Looks no deeper than the given number of levels, so the recursion is bounded whatever the
// markup. An element reached with 0 levels left fails even when it is empty: with 100, a chain of
// 100 elements passes, the root being the first, and the 101st fails. Text and comments do not
// count.
bool nestsWithin(const GumboNode& node, int levels) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return true;
    const GumboVector& children = node.v.element.children;
    return levels > 0 && std::all_of(children.data, children.data + children.length, [&](void* child) {
               return nestsWithin(*static_cast<GumboNode*>(child), levels - 1);
           });
}

Rect toRect(const position& box) {
    return {{box.left(), box.top()}, {box.right(), box.bottom()}};
}

Color toColor(litehtml::web_color color) {
    return Color::rgb(color.red << 16 | color.green << 8 | color.blue).withAlpha(color.alpha / 255.0f);
}

// One radius stands for all corners, taken from the horizontal radius of the top left.
float toRadius(const litehtml::border_radiuses& corners) {
    return static_cast<float>(corners.top_left_x);
}

bool isDrawn(const litehtml::border& side) {
    return side.width > 0 && side.style > litehtml::border_style_hidden;
}

std::string attributeOf(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? attribute->value : "";
}

/// Only as litehtml reads it: "stylesheet" alone, which is what pages write.
bool linksStyleSheet(const GumboElement& element) {
    return attributeOf(element, "rel") == "stylesheet" && !trim(attributeOf(element, "href")).empty();
}

/// Follows the page's <base> and collects its linked style sheets, in the order of the document.
void collectStyleSheets(const GumboNode& node, std::string& base, std::vector<std::string>& addresses) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
    const GumboElement& element = node.v.element;
    // A base element takes effect for the links after it, since `base` is shared by the whole walk
    // and changed in place.
    if (element.tag == GUMBO_TAG_BASE && !attributeOf(element, "href").empty()) {
        base = resolveAddress(base, attributeOf(element, "href"));
    }
    if (element.tag == GUMBO_TAG_LINK && linksStyleSheet(element)) {
        addresses.push_back(resolveAddress(base, attributeOf(element, "href")));
    }
    // Recurses as deep as the markup nests, so the page should have passed isManageable first.
    for (unsigned child = 0; child < element.children.length; ++child) {
        collectStyleSheets(*static_cast<const GumboNode*>(element.children.data[child]), base, addresses);
    }
}

/// What litehtml asks of its host: fonts, pictures and painting.
class Host final : public litehtml::document_container {
public:
    std::string address;
    Vec2 viewSize{};
    HtmlPage::StyleSheets styleSheets;
    /// Null until the picture has been fetched.
    std::map<std::string, PicturePtr> pictures;
    // Left by on_anchor_click during a tap and taken out again by linkAt.
    std::optional<std::string> tappedLink;
    /// Set while the page is drawn.
    PageCanvas* canvas = nullptr;

    uint_ptr create_font(const char* families, int size, int weight, litehtml::font_style style,
                         unsigned decoration, litehtml::font_metrics* metrics) override {
        // The handle given to litehtml is the address of the list element. It stays valid as more
        // fonts are added, because a std::list never moves its elements.
        const PageFont& font = m_fonts.emplace_back(PageFont::Style{
            .families = replaceAll(replaceAll(families, "\"", ""), "'", ""),
            .size = size,
            .weight = weight,
            .italic = style == litehtml::fontStyleItalic,
            .underlined = (decoration & litehtml::font_decoration_underline) != 0,
            .struckOut = (decoration & litehtml::font_decoration_linethrough) != 0,
        });
        metrics->ascent = font.ascent();
        metrics->descent = font.descent();
        metrics->height = font.ascent() + font.descent();
        metrics->x_height = size / 2;
        // Spaces are drawn only for decorated text, so that an underline runs on between words.
        metrics->draw_spaces = decoration != litehtml::font_decoration_none;
        return reinterpret_cast<uint_ptr>(&font);
    }

    int text_width(const char* text, uint_ptr font) override { return fontOf(font).width(text); }
    // Multiplies before dividing, so that little is lost in whole numbers: 12 points give 12 * 96
    // / 72 = 16 pixels, and 10 give 13.
    int pt_to_px(int points) const override { return points * kDotsPerInch / kPointsPerInch; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "Inter"; }

    void draw_text(uint_ptr, const char* text, uint_ptr font, litehtml::web_color color,
                   const position& box) override {
        canvas->text(fontOf(font), text, toRect(box).min, toColor(color));
    }

    void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
        const Rect box = toRect(marker.pos);
        const bool square = marker.marker_type == litehtml::list_style_type_square;
        // The radius given for a round marker is its full width; the canvas limits it to half the
        // shorter side, which makes a circle of a square box.
        canvas->fill(box, square ? 0 : box.width(), toColor(marker.color));
    }

    void load_image(const char* source, const char*, bool) override {
        // Only notes the address, with no picture yet. try_emplace leaves an entry that already
        // holds a picture as it is.
        pictures.try_emplace(resolveAddress(address, source));
    }

    // A picture not yet supplied measures 0 by 0, which is why setPicture has to lay the page out
    // again.
    void get_image_size(const char* source, const char*, litehtml::size& size) override {
        const PicturePtr picture = pictureOf(source);
        const Vec2 natural = picture ? picture->naturalSize() : Vec2{};
        size.width = static_cast<int>(natural.x);
        size.height = static_cast<int>(natural.y);
    }

    void draw_background(uint_ptr, const litehtml::background_paint& paint) override {
        // The rounded border box clips both layers: the colour goes down first and the picture
        // over it.
        canvas->pushClip(toRect(paint.border_box), toRadius(paint.border_radius));
        canvas->fill(toRect(paint.clip_box), 0, toColor(paint.color));
        if (const PicturePtr picture = paint.image.empty() ? nullptr : pictureOf(paint.image)) {
            const position place(paint.position_x, paint.position_y, paint.image_size.width,
                                 paint.image_size.height);
            canvas->picture(*picture, toRect(place), paint.repeat == litehtml::background_repeat_repeat);
        }
        canvas->popClip();
    }

    void draw_borders(uint_ptr, const litehtml::borders& borders, const position& place, bool) override {
        const auto& [left, top, right, bottom, corners] = borders;
        const Rect box = toRect(place);
        // A rounded border is drawn as one outline in the width and colour of the top side.
        // Otherwise each side is a strip inside the box: with a bottom edge at 100 and a width of
        // 2, the lower strip starts at 98.
        if (toRadius(corners) > 0 && isDrawn(top) && isDrawn(left)) {
            canvas->outline(box, toRadius(corners), static_cast<float>(top.width), toColor(top.color));
            return;
        }
        const auto drawSide = [&](const litehtml::border& side, const position& strip) {
            if (isDrawn(side)) canvas->fill(toRect(strip), 0, toColor(side.color));
        };
        drawSide(left, {place.x, place.y, left.width, place.height});
        drawSide(right, {place.right() - right.width, place.y, right.width, place.height});
        drawSide(top, {place.x, place.y, place.width, top.width});
        drawSide(bottom, {place.x, place.bottom() - bottom.width, place.width, bottom.width});
    }

    void set_clip(const position& box, const litehtml::border_radiuses& corners, bool, bool) override {
        canvas->pushClip(toRect(box), toRadius(corners));
    }

    void del_clip() override { canvas->popClip(); }

    void on_anchor_click(const char* link, const litehtml::element::ptr&) override {
        // A link to a place within the page is ignored, so linkAt reports none for it.
        if (link[0] != '#') tappedLink = resolveAddress(address, link);
    }

    void import_css(tstring& text, const tstring& link, tstring& base) override {
        const std::string sheet = resolveAddress(base.empty() ? address : base, link);
        const auto found = styleSheets.find(sheet);
        // A sheet that was not supplied leaves the text as it came, and the layout goes on without
        // it.
        if (found == styleSheets.end()) return;
        text = found->second;
        // From here on the sheet's own address is the base, so relative addresses inside it
        // resolve against the sheet and not the page.
        base = sheet;
    }

    void set_base_url(const char* base) override {
        if (base) address = resolveAddress(address, base);
    }

    void transform_text(tstring& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase)
            std::ranges::transform(text, text.begin(), toupper);
        if (transform == litehtml::text_transform_lowercase) litehtml::lcase(text);
    }

    void get_client_rect(position& client) const override {
        client = {0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewSize.x);
        media.height = media.device_height = static_cast<int>(viewSize.y);
        media.resolution = kDotsPerInch;
    }

    // The view has no caption, cursor, other linked resources or elements of its own, and fonts die with it.
    void delete_font(uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void get_language(tstring&, tstring&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    static const PageFont& fontOf(uint_ptr handle) { return *reinterpret_cast<const PageFont*>(handle); }

    PicturePtr pictureOf(const std::string& source) const {
        // Resolves the source just as load_image did, or the entry would not be found.
        const auto found = pictures.find(resolveAddress(address, source));
        return found == pictures.end() ? nullptr : found->second;
    }

    std::list<PageFont> m_fonts;
};

}  // namespace

// Members are destroyed in reverse order, so the tree goes first, while the host and the styles
// that it points to still exist.
struct HtmlPage::Document {
    Host host;
    litehtml::context styles;
    litehtml::document::ptr tree;

    void layOut() { tree->render(static_cast<int>(host.viewSize.x)); }
};

bool HtmlPage::isManageable(const std::string& html) {
    // The cheap count comes first and spares parsing a page with too many tags.
    if (std::ranges::count(html, '<') > kMostTags) return false;

    return nestsWithin(*parseHtml(html)->root, kDeepestNesting);
}

std::vector<std::string> HtmlPage::styleSheetAddresses(const std::string& html, const std::string& address) {
    std::string base = address;
    std::vector<std::string> addresses;
    collectStyleSheets(*parseHtml(html)->root, base, addresses);
    return addresses;
}

HtmlPage::HtmlPage(const std::string& html, std::string address, Vec2 viewSize, StyleSheets styleSheets)
    : m_document(std::make_unique<Document>()) {
    auto& [host, styles, tree] = *m_document;
    // The host must be filled in before the document is created, because parsing already calls it
    // for the base address, the sheets and the pictures.
    host.address = std::move(address);
    host.viewSize = viewSize;
    host.styleSheets = std::move(styleSheets);
    styles.load_master_stylesheet(Resources::read("web/browser.css").value_or("").c_str());
    tree = litehtml::document::createFromUTF8(utf8::repaired(html).c_str(), &host, &styles);
    m_document->layOut();
}

HtmlPage::~HtmlPage() = default;

Vec2 HtmlPage::size() const {
    const Vec2 view = m_document->host.viewSize;
    // A page 250 high in a view 600 high reports 600, and one 900 high reports 900.
    return {view.x, std::max(view.y, static_cast<float>(m_document->tree->height()))};
}

std::vector<std::string> HtmlPage::pictureAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, picture] : m_document->host.pictures) addresses.push_back(address);
    return addresses;
}

void HtmlPage::setPicture(const std::string& address, PicturePtr picture) {
    // The address has to be one from pictureAddresses, since lookups use the resolved form.
    m_document->host.pictures[address] = std::move(picture);
    m_document->layOut();
}

std::optional<std::string> HtmlPage::linkAt(Vec2 point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    position::vector changed;
    // A tap is played to litehtml as press, release and leave. A link under the point makes it
    // call on_anchor_click, which fills tappedLink; the exchange below empties it, so the next tap
    // starts with none. The areas reported as changed are not used.
    m_document->tree->on_lbutton_down(x, y, x, y, changed);
    m_document->tree->on_lbutton_up(x, y, x, y, changed);
    m_document->tree->on_mouse_leave(changed);
    return std::exchange(m_document->host.tappedLink, std::nullopt);
}

Bitmap HtmlPage::draw(const Rect& area, int width, int height) const {
    constexpr std::uint32_t kPaper = 0xFFFFFFFF;
    Bitmap bitmap{width, height, std::vector(static_cast<std::size_t>(width) * height, kPaper)};
    PageCanvas canvas(bitmap, area);
    const position clip(static_cast<int>(area.min.x), static_cast<int>(area.min.y),
                        static_cast<int>(area.width()) + 1, static_cast<int>(area.height()) + 1);
    // Set just around the drawing, as the paint callbacks need it, and cleared before the local
    // canvas goes.
    m_document->host.canvas = &canvas;
    m_document->tree->draw(0, 0, 0, &clip);
    m_document->host.canvas = nullptr;
    return bitmap;
}

}  // namespace ozm
