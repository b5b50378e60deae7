/*
 * Keeps each widget's size and place up to date on demand. Changes run upwards: invalidate clears
 * the cached measurements and the arranged flag from the widget to its topmost ancestor. Layout
 * runs downwards: settle brings the parent up to date, then lets it arrange its children, which
 * calls place on them. Code that reads a size or a screen position must therefore settle first, as
 * size, screenRect and moveTo do. Attributes from layouts and styles enter through configure,
 * which ends by invalidating.
 */
#include "platform/toolkit/Widget.hpp"

#include <cmath>

#include "platform/scene/Input.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/layout/Flow.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {
namespace {

// Sizes are rounded to steps of 1/16 of a unit.
constexpr float kSizePrecision = 16;

// Multiplies the scales up to the root, through objects with no widget too.
Vec2 worldScale(const SceneObject& object) {
    return Vec2(object.scale) * (object.parent() ? worldScale(*object.parent()) : Vec2(1));
}

void readPlacement(Attributes& attributes, Placement& placement) {
    // Read before "width" and "height", so that either can override one side of the square
    // setting.
    if (attributes.read("size", placement.width)) placement.height = placement.width;
    attributes.read("width", placement.width);
    attributes.read("height", placement.height);
    attributes.read("minWidth", placement.minSize.x);
    attributes.read("minHeight", placement.minSize.y);
    attributes.read("maxWidth", placement.maxSize.x);
    attributes.read("maxHeight", placement.maxSize.y);
    attributes.read("margin", placement.margin);
    attributes.read("grow", placement.grow);
    attributes.read("self", placement.self);
    attributes.read("anchor", placement.anchor);
    attributes.read("offset", placement.offset);
}

void readArrangement(Attributes& attributes, Arrangement& arrangement) {
    attributes.read("flow", arrangement.flow);
    attributes.read("padding", arrangement.padding);
    attributes.read("gap", arrangement.gap);
    attributes.read("align", arrangement.align);
    attributes.read("justify", arrangement.justify);
}

void readSurface(Attributes& attributes, Surface& surface) {
    // A new fill drops the bottom shade left by an earlier style; "fillBottom" is read afterwards
    // so that it can set one again.
    if (attributes.read("fill", surface.fill)) surface.fillBottom.reset();
    attributes.read("fillBottom", surface.fillBottom);
    attributes.read("border", surface.border);
    attributes.read("borderWidth", surface.borderWidth);
    attributes.read("radius", surface.radius);
    attributes.read("shadow", surface.shadow);
    attributes.read("shadowSpread", surface.shadowSpread);
    attributes.read("shadowDrop", surface.shadowDrop);
}

}  // namespace

Widget::Widget() {
    object().widget = this;
    // The parent may have been measured while this object was not yet a widget.
    if (Widget* parent = parentWidget()) parent->invalidate();
}

void Widget::configure(Attributes& attributes) {
    readPlacement(attributes, m_placement);
    readArrangement(attributes, m_arrangement);
    readSurface(attributes, surface);
    attributes.read("ink", ink);
    attributes.read("alpha", m_alpha);
    attributes.read("angle", object().rotation.z);
    attributes.read("layer", layer);
    attributes.read("clip", clips);
    // A click action makes the widget take the pointer. "collider" is read later, so it can still
    // switch that off.
    if (attributes.read("click", click)) collider = true;
    attributes.read("value", clickValue);
    attributes.read("collider", collider);
    attributes.read("blocker", blocker);
    attributes.read("keepsDrags", keepsDrags);
    attributes.read("keepsFocus", keepsFocus);
    if (float scale; attributes.read("scale", scale)) object().scale = {scale, scale, 1};
    // Goes through the virtual setter, so a derived widget decides what its colour is. For a plain
    // widget it replaces "fill".
    if (Color color; attributes.read("color", color)) setColor(color);
    invalidate();
}

void Widget::setStyle(std::string_view name) {
    const Theme& theme = scene().service<Layouts>().theme();
    Attributes attributes(theme.style(name), theme);
    configure(attributes);
}

// Layout is invalidated before the caller writes, so use the reference at once: a write through
// one kept past the next layout goes unnoticed.
Placement& Widget::editPlacement() {
    invalidate();
    return m_placement;
}

Arrangement& Widget::editArrangement() {
    invalidate();
    return m_arrangement;
}

Vec2 Widget::size() {
    settle();
    return m_size;
}

Rect Widget::screenRect() {
    settle();
    return Rect::around(worldPosition(object()), m_size * glm::abs(worldScale(object())));
}

void Widget::moveTo(Vec2 screenPoint) {
    // Settling may move the object's layout place, so it must come before the new position is
    // worked out.
    settle();
    setWorldPosition(object(), {screenPoint, worldPosition(object()).z});
}

Vec2 Widget::localPointer() {
    // Dividing by the scale returns to the widget's own units: 100 screen units right of the
    // centre at scale 2 is 50.
    return (scene().input().pointer() - screenRect().centre()) / worldScale(object());
}

float Widget::preferredWidth() {
    if (!m_preferredWidth) {
        const bool isSet = m_placement.width.kind == Length::Kind::Units;
        // A set width includes the padding, while a measured one gets it added: with 10 on both
        // sides, content of 100 asks for 120, but a set 100 leaves 80 inside. Other kinds of
        // length report their content here.
        const float width =
            isSet ? m_placement.width.value : contentWidth() + m_arrangement.padding.total().x;
        m_preferredWidth = limited(width, m_placement, Axis::X);
    }
    return *m_preferredWidth;
}

float Widget::preferredHeight(float width) {
    // Remembers one width at a time, since wrapped content can change height with it. Asking for
    // another width measures again.
    if (!m_preferredHeight || m_preferredHeight->x != width) {
        const Vec2 padding = m_arrangement.padding.total();
        const bool isSet = m_placement.height.kind == Length::Kind::Units;
        const float height = isSet ? m_placement.height.value : contentHeight(width - padding.x) + padding.y;
        m_preferredHeight = Vec2(width, limited(height, m_placement, Axis::Y));
    }
    return m_preferredHeight->y;
}

void Widget::place(const Rect& rect) {
    object().layoutPlace = rect.centre() + m_placement.offset;
    // Rounding errors of a moved rectangle must not count as a new size.
    const Vec2 size = glm::round(glm::max(rect.size(), 0.0f) * kSizePrecision) / kSizePrecision;
    // Children are placed relative to the centre, so a mere move leaves them valid. A new size
    // needs just a rearrangement, not new measurements.
    if (std::exchange(m_size, size) != size) rearrange();
}

void Widget::arrangeIfNeeded() {
    // The flag is set before the children are placed, so an invalidation during that work is kept
    // for the next pass.
    if (!std::exchange(m_arranged, true)) arrangeChildren(inside());
}

// Alpha accumulates, so 0.5 inside 0.5 shows at 0.25, whereas the nearest ink replaces the
// inherited one.
void Widget::influence(Appearance& appearance) const {
    appearance.alpha *= m_alpha;
    if (ink) appearance.ink = *ink;
}

void Widget::draw(const Painter& painter) {
    drawSurface(painter, surface);
}

void Widget::drawSurface(const Painter& painter, const Surface& look) const {
    // The fade is centred on the shadow's unspread edge: a spread of 8 grows the box by 8 and
    // fades over 16, so from 8 outside to 8 inside. The shadow is added first to lie beneath the
    // fill.
    const Rect shadow = bounds().grown(look.shadowSpread).moved({0, -look.shadowDrop});
    painter.box(shadow,
                {look.shadow, look.shadow, look.radius + look.shadowSpread, 0, 2 * look.shadowSpread});
    painter.box(bounds(), {look.fill, look.fillBottom.value_or(look.fill), look.radius});
    if (look.borderWidth > 0)
        painter.box(bounds(), {look.border, look.border, look.radius, look.borderWidth});
}

void Widget::invalidate() {
    // Goes all the way up because a parent's preferred size can depend on its content. Stopping
    // early would leave an ancestor with an outdated measurement.
    for (Widget* widget = this; widget; widget = widget->parentWidget()) {
        widget->m_arranged = false;
        widget->m_preferredWidth.reset();
        widget->m_preferredHeight.reset();
    }
}

void Widget::settle() {
    Widget* parent = parentWidget();
    // With no widget directly above, the whole screen serves as the parent's inside.
    if (!parent) return placeInStack(*this, Rect::around({0, 0}, scene().screenSize()));
    parent->settle();
    parent->arrangeIfNeeded();
    // A hidden widget has no place in a row or column, but is often measured just before it is shown.
    if (!isSwitchedOn() && (m_placement.anchor || parent->m_arrangement.flow == Flow::Stack)) {
        // The parent's arrangement leaves out switched-off children, so this one is placed alone.
        // In a row or column without an anchor it keeps its last place.
        placeInStack(*this, parent->inside());
    }
}

float Widget::contentWidth() {
    return flowWidth(shownChildren(), m_arrangement);
}

float Widget::contentHeight(float width) {
    return flowHeight(shownChildren(), m_arrangement, width);
}

void Widget::arrangeChildren(const Rect& inside) {
    placeInFlow(shownChildren(), m_arrangement, inside);
}

// In child order. Children that are switched off or have no widget are left out, so they take up
// no room.
std::vector<Widget*> Widget::shownChildren() const {
    std::vector<Widget*> shown;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        const SceneObject& child = object().childAt(i);
        if (child.isSwitchedOn() && of(child)) shown.push_back(of(child));
    }
    return shown;
}

// Looks one level up: an object without a widget ends the chain, even if a widget lies above it.
Widget* Widget::parentWidget() const {
    return object().parent() ? of(*object().parent()) : nullptr;
}

bool Widget::keepsFocusWithin() const {
    for (const Widget* widget = this; widget; widget = widget->parentWidget()) {
        if (widget->keepsFocus) return true;
    }
    return false;
}

void tweenAlpha(Widget& widget, float goal, TweenTiming timing) {
    // The starting alpha is taken at the call, so a fade begun halfway through another continues
    // from what is showing. setAlpha clamps any overshoot of the easing.
    const auto fade = [&widget, origin = widget.alpha(), goal](float progress) {
        widget.setAlpha(std::lerp(origin, goal, progress));
    };
    widget.scene().tweens().play(widget.object(), kAlphaChannel, std::move(timing), fade);
}

}  // namespace ozm
