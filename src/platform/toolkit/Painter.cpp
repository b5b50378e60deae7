/*
 * Converts rectangles relative to a widget's centre into screen items and appends them to the
 * frame's list. Each drawing method fades its colours by the inherited alpha, except for custom
 * drawings, then passes through add, which drops what cannot be seen. A clipped painter is a copy
 * that writes to the same list, so items keep the order of the calls.
 */
#include "platform/toolkit/Painter.hpp"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace ozm {

Vec2 Appearance::toScreen(Vec2 local) const {
    const Vec2 scaled = local * scale;
    if (angle == 0) return centre + scaled;
    const float sine = std::sin(glm::radians(angle));
    const float cosine = std::cos(glm::radians(angle));
    // Scales first, then turns: at scale 2 and angle 90, (10, 0) becomes (20, 0) and lands 20
    // above the centre.
    return centre + Vec2(scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine);
}

Rect Appearance::toScreen(const Rect& local) const {
    // A negative scale mirrors the content, but the size must stay positive.
    return Rect::around(toScreen(local.centre()), local.size() * glm::abs(scale));
}

Painter Painter::clipped(const Rect& rect) const {
    Painter inner = *this;
    // Intersecting means that nested clips can shrink the area but not widen it.
    inner.m_appearance.clip = m_appearance.clip.intersection(m_appearance.toScreen(rect));
    return inner;
}

template <class Content>
void Painter::add(const Rect& rect, Content content) const {
    const Rect onScreen = m_appearance.toScreen(rect);
    // The rectangle is not yet turned, so for a turned item this test could drop something that
    // does reach into the clip.
    if (onScreen.empty() || (m_appearance.angle == 0 && !onScreen.overlaps(m_appearance.clip))) return;
    m_list.push_back({onScreen, m_appearance.clip, m_appearance.angle, std::move(content)});
}

void Painter::box(const Rect& rect, DrawBox box) const {
    if (box.top.a <= 0 && box.bottom.a <= 0) return;
    const float zoom = std::min(std::abs(m_appearance.scale.x), std::abs(m_appearance.scale.y));
    // The radius is capped before zooming: 50 on a 100 by 20 box becomes 10, and 20 at scale 2.
    // The smaller scale keeps corners round when the axes differ.
    const float radius = std::min({box.radius, rect.width() / 2, rect.height() / 2});
    add(rect, DrawBox{box.top.faded(m_appearance.alpha), box.bottom.faded(m_appearance.alpha), radius * zoom,
                      box.stroke * zoom, box.feather * zoom});
}

void Painter::picture(const Rect& rect, DrawPicture picture) const {
    picture.tint = picture.tint.faded(m_appearance.alpha);
    if (picture.picture && picture.tint.a > 0) add(rect, std::move(picture));
}

void Painter::text(const Rect& rect, DrawText text) const {
    text.color = text.color.faded(m_appearance.alpha);
    if (text.color.a > 0) add(rect, std::move(text));
}

void Painter::custom(const Rect& rect, DrawCustom custom) const {
    add(rect, std::move(custom));
}

}  // namespace ozm
