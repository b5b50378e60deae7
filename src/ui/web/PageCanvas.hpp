#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

/// A font of a web page. Lengths are page pixels.
class PageFont {
public:
    struct Style {
        /// Names in order of preference, separated by commas.
        std::string families;
        int size = 16;
        int weight = 400;
        bool italic = false;
        bool underlined = false;
        bool struckOut = false;
    };

    explicit PageFont(const Style& style);
    ~PageFont();

    int ascent() const;
    int descent() const;
    int width(const char* text) const;

private:
    friend class PageCanvas;
    struct Layout;
    std::unique_ptr<Layout> m_layout;
};

/// Paints into a bitmap, in page pixels with y down.
class PageCanvas {
public:
    /// The bitmap shows `area` of the page.
    PageCanvas(Bitmap& bitmap, const Rect& area);
    ~PageCanvas();

    void fill(const Rect& rect, float radius, Color color);
    /// Draws an outline inside the rectangle.
    void outline(const Rect& rect, float radius, float thickness, Color color);
    void text(const PageFont& font, const char* text, Vec2 topLeft, Color color);
    /// Stretches the picture over `rect`. A repeated picture tiles the whole clip.
    void picture(const Picture& picture, const Rect& rect, bool repeated);

    void pushClip(const Rect& rect, float radius);
    void popClip();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    float m_scale;
};

}  // namespace ozm
