#pragma once

#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm {

/// Where and how a widget appears on the screen, with all that it inherits from its ancestors.
struct Appearance {
    Vec2 centre{0};
    Vec2 scale{1};
    float angle = 0;
    Rect clip;
    float alpha = 1;
    /// The colour of labels and icons that have none of their own.
    Color ink;

    Vec2 toScreen(Vec2 local) const;
    /// The rectangle before it is turned by `angle`.
    Rect toScreen(const Rect& local) const;
};

/// Adds one widget's items to the frame. Rectangles are relative to the widget's centre.
class Painter {
public:
    Painter(DrawList& list, const Appearance& appearance) : m_list(list), m_appearance(appearance) {}

    const Appearance& appearance() const { return m_appearance; }
    /// A painter that draws nothing outside the rectangle.
    Painter clipped(const Rect& rect) const;

    void box(const Rect& rect, DrawBox box) const;
    void fill(const Rect& rect, Color color, float radius = 0) const { box(rect, {color, color, radius}); }
    void picture(const Rect& rect, DrawPicture picture) const;
    void text(const Rect& rect, DrawText text) const;
    void custom(const Rect& rect, DrawCustom custom) const;

private:
    template <class Content>
    void add(const Rect& rect, Content content) const;

    DrawList& m_list;
    Appearance m_appearance;
};

}  // namespace ozm
