/*
 * Shows one picture, found by name or handed over, scaled into the widget's room. Both setters end
 * in setPicture, which asks for a new layout because the content size follows the picture's
 * proportions. Drawing works out the size of the whole scaled picture, then which part of it is
 * visible.
 */
#include "platform/toolkit/widgets/Sprite.hpp"

#include <glm/common.hpp>

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

constexpr std::string_view kIconPrefix = "icon/";

}  // namespace

void Sprite::setSprite(std::string_view name) {
    // The empty name goes on, because a picture from setPicture also leaves m_name empty and must
    // still be removed.
    if (name == m_name && !name.empty()) return;
    setPicture(name.empty() ? nullptr : scene().service<Pictures>().named(name));
    // This has to follow setPicture, which clears the name. An unknown name is kept too, so asking
    // for it again does not log again.
    m_name = name;
    if (!m_picture && !name.empty())
        Utils::LogError("Sprite", formatText("there is no sprite {0} for {1}", name, object().path()));
}

void Sprite::setPicture(PicturePtr picture) {
    m_name.clear();
    m_picture = std::move(picture);
    invalidate();
}

void Sprite::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("fit", m_fit,
                    {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}});
    if (std::string name; attributes.read("sprite", name)) {
        if (!scene().service<Pictures>().named(name)) attributes.fail("there is no sprite " + name);
        setSprite(name);
    }
}

/// With one side set, the other follows the picture's proportions. With neither, it takes the room it is
/// given.
float Sprite::contentWidth() {
    if (!m_picture || placement().height.kind != Length::Kind::Units) return Widget::contentWidth();
    // A 64 by 32 picture with its height set to 16 becomes 32 wide.
    return placement().height.value * m_picture->naturalSize().x / m_picture->naturalSize().y;
}

float Sprite::contentHeight(float width) {
    if (!m_picture || placement().width.kind != Length::Kind::Units) return Widget::contentHeight(width);
    return width * m_picture->naturalSize().y / m_picture->naturalSize().x;
}

void Sprite::draw(const Painter& painter) {
    Widget::draw(painter);
    const Rect room = inside();
    if (!m_picture || room.empty() || fillAmount <= 0) return;

    const Vec2 zoom = room.size() / m_picture->naturalSize();
    // The larger zoom leaves no gap in the room, the smaller one lets nothing stick out.
    const float evenZoom = m_fit == Fit::Cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y);
    const Vec2 size = m_fit == Fit::Stretch ? room.size() : m_picture->naturalSize() * evenZoom;

    const Rect whole = Rect::around(room.centre(), size);
    Rect shown = m_fit == Fit::Cover ? room : whole;
    if (fillAmount < 1) shown.max.x = shown.min.x + shown.width() * fillAmount;
    // The visible part as shares of the whole. A 200 by 100 picture that covers a 100 by 100 room
    // shows 0.25 to 0.75 of its width; with a fillAmount of 0.5 that ends at 0.5.
    const Rect part{(shown.min - whole.min) / whole.size(), (shown.max - whole.min) / whole.size()};

    // Icons without a colour of their own take the ink around them. A picture from setPicture has
    // no name and so is never treated as an icon.
    const Color tint = m_color.value_or(m_name.starts_with(kIconPrefix) ? painter.appearance().ink : kWhite);
    painter.picture(shown, {m_picture, tint, size, part, surface.radius});
}

}  // namespace ozm
