/*
 * Draws a surface that reacts to the pointer and manages an optional icon and label as children.
 * The event handlers only set flags; influence() and draw() turn these into dimming, sinking and
 * shading. label() and icon() create their child when first called, so configure() makes just
 * those that the attributes ask for.
 */
#include "platform/toolkit/widgets/Button.hpp"

#include "platform/toolkit/Canvas.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {
namespace {

constexpr float kDisabledAlpha = 0.38f;
constexpr float kHoverLight = 0.1f;
constexpr float kPressShade = 0.18f;
constexpr float kPressSink = 1.5f;

/// A clear button shows the overlay alone.
Color overlaid(Color fill, Color overlay, float amount) {
    return fill.a > 0 ? fill.mixed(overlay, amount) : overlay.withAlpha(amount);
}

}  // namespace

Label& Button::label() {
    if (!m_label) {
        m_label = object().addChild("lblText").add<Label>();
        // The icon keeps index 0 and the label follows it, whichever of the two is made first.
        m_label->object().setSiblingIndex(m_icon ? 1 : 0);
        m_label->setStyle(m_textStyle);
    }
    return *m_label;
}

Sprite& Button::icon() {
    if (!m_icon) {
        m_icon = object().addChild("sprIcon").add<Sprite>();
        m_icon->object().setSiblingIndex(0);
        m_icon->setWidth(m_iconSize);
        m_icon->setHeight(m_iconSize);
    }
    return *m_icon;
}

void Button::setText(std::string text) {
    label().setText(std::move(text));
}

void Button::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("enabled", m_enabled);
    attributes.read("silent", m_silent);
    attributes.read("iconSize", m_iconSize);
    // Only a label that exists needs the new style now; one made later gets m_textStyle in
    // label().
    if (attributes.read("textStyle", m_textStyle) && m_label) m_label->setStyle(m_textStyle);
    if (std::string name; attributes.read("icon", name)) {
        if (!scene().service<Pictures>().named(name)) attributes.fail("there is no sprite " + name);
        icon().setSprite(name);
    }
    if (std::string key; attributes.read("text", key)) label().setTextKey(key);
    // Read after `text`, so the literal wins if both are given.
    if (std::string literal; attributes.read("literal", literal)) setText(literal);
}

void Button::influence(Appearance& appearance) const {
    Widget::influence(appearance);
    if (!m_enabled) appearance.alpha *= kDisabledAlpha;
    // Up is positive, so subtracting moves the button down while it is pressed.
    if (m_pressed) appearance.centre.y -= kPressSink;
}

void Button::draw(const Painter& painter) {
    Surface look = restingSurface();
    if (m_enabled && (m_pressed || m_hovered)) {
        const Color overlay = m_pressed ? kBlack : kWhite;
        const float amount = m_pressed ? kPressShade : kHoverLight;
        // fillBottom must be worked out first: without a value of its own it starts from the fill,
        // which the next line changes. Pressing goes before hovering, as both flags can be set at
        // once.
        look.fillBottom = overlaid(look.fillBottom.value_or(look.fill), overlay, amount);
        look.fill = overlaid(look.fill, overlay, amount);
    }
    if (m_pressed || !m_enabled) look.shadow = kClear;
    drawSurface(painter, look);
}

void Button::onClick() {
    // The canvas hears of the click before the widget's own handling. `silent` skips only this
    // call.
    const Canvas& canvas = scene().service<Canvas>();
    if (canvas.onButtonClicked && !m_silent) canvas.onButtonClicked(*this);
    Widget::onClick();
}

}  // namespace ozm
