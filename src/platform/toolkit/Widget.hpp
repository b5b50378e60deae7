#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Tweens.hpp"
#include "platform/toolkit/Action.hpp"
#include "platform/toolkit/Layer.hpp"
#include "platform/toolkit/Placement.hpp"

namespace ozm {

class Attributes;
class Painter;
struct Appearance;

/// What is drawn behind a widget's content.
struct Surface {
    Color fill = kClear;
    /// Shades the fill towards this colour at the bottom edge.
    std::optional<Color> fillBottom;
    Color border = kClear;
    float borderWidth = 1;
    float radius = 0;
    Color shadow = kClear;
    /// How far the shadow spreads, and how far it is dropped. With no spread it is a hard lip.
    float shadowSpread = 0;
    float shadowDrop = 0;
};

/// A rectangle of the interface; an object has at most one. By itself it is a box, a row, a column or a
/// clipping panel. Layout is worked out when somebody needs it, so sizes and places are always current.
class Widget : public Component {
public:
    Widget();
    static Widget* of(const SceneObject& object) { return static_cast<Widget*>(object.widget); }

    /// Takes what the attributes of a layout file or style set, and leaves the rest.
    virtual void configure(Attributes& attributes);
    /// Applies a style of the theme over the present look.
    void setStyle(std::string_view name);

    Surface surface;
    /// The colour of the labels and icons below it that have none of their own.
    std::optional<Color> ink;
    std::optional<Layer> layer;
    /// Cuts off the drawing and the taps of all below it.
    bool clips = false;
    /// Takes the pointer.
    bool collider = false;
    /// Takes the pointer even at alpha 0.
    bool blocker = false;
    /// Dragging it does not scroll the view around it.
    bool keepsDrags = false;
    /// Pressing it, or anything in it, leaves the keyboard focus where it is, as the buttons beside a text
    /// field that act on its text do.
    bool keepsFocus = false;

    Action click;
    /// What the click's message carries.
    int clickValue = 0;

    /// Multiplies into all below it.
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }
    /// The main colour: a box's fill, a label's text, a sprite's tint, a bar's filled part.
    virtual Color color() const { return surface.fill; }
    virtual void setColor(Color color) { surface.fill = color; }

    const Placement& placement() const { return m_placement; }
    const Arrangement& arrangement() const { return m_arrangement; }
    Placement& editPlacement();
    Arrangement& editArrangement();
    void setWidth(float width) { editPlacement().width = Length::units(width); }
    void setHeight(float height) { editPlacement().height = Length::units(height); }

    Vec2 size();
    /// In screen units, with the scale of the object and its ancestors.
    Rect screenRect();
    /// Offsets the object so that its centre is at a point of the screen.
    void moveTo(Vec2 screenPoint);

    /// The width and height that it asks for, without its margin.
    float preferredWidth();
    float preferredHeight(float width);
    /// For the parent: gives it a rectangle relative to the parent's centre.
    void place(const Rect& rect);
    /// For the canvas: places the children, unless nothing has changed.
    void arrangeIfNeeded();

    virtual bool takesPointer() const { return collider || blocker; }
    /// Changes what this widget and its descendants inherit.
    virtual void influence(Appearance& appearance) const;
    virtual void draw(const Painter& painter);

    void onChildrenChanged() override { invalidate(); }
    void onClick() override { click.fire(object(), clickValue); }

protected:
    /// Call when the size of the content may have changed.
    void invalidate();
    /// Call when only the places of the children have changed.
    void rearrange() { m_arranged = false; }
    /// Brings the size and place of this widget up to date.
    void settle();

    /// The size of what lies inside the padding.
    virtual float contentWidth();
    virtual float contentHeight(float width);
    virtual void arrangeChildren(const Rect& inside);

    std::vector<Widget*> shownChildren() const;
    /// Pressing it leaves the focus where it is: it, or a widget around it, keeps the focus.
    bool keepsFocusWithin() const;
    /// The widget's rectangle about its own centre, as last laid out, and the same without the padding.
    Rect bounds() const { return Rect::around({0, 0}, m_size); }
    Rect inside() const { return m_arrangement.padding.inside(bounds()); }
    /// The pointer relative to the widget's centre.
    Vec2 localPointer();
    void drawSurface(const Painter& painter, const Surface& look) const;

private:
    friend class Canvas;

    Widget* parentWidget() const;

    Placement m_placement;
    Arrangement m_arrangement;
    float m_alpha = 1;

    Vec2 m_size{0};
    bool m_arranged = false;
    std::optional<float> m_preferredWidth;
    /// A width, and the height that goes with it.
    std::optional<Vec2> m_preferredHeight;
};

inline constexpr std::string_view kAlphaChannel = "alpha";
void tweenAlpha(Widget& widget, float goal, TweenTiming timing = {});

}  // namespace ozm
