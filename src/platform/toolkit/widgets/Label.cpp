/*
 * Shapes a text through the TextEngine, measures it for layout and draws it fitted to its room.
 * The text is set directly or looked up by key in the TextSource, and both ways end in show(). Two
 * shapes are cached: m_unwrapped for measuring and m_fitted for drawing. Whatever changes the text
 * or its look must call forgetShapes(), or the old shape stays on screen.
 */
#include "platform/toolkit/widgets/Label.hpp"

#include <cmath>

#include "platform/base/Utf8.hpp"
#include "platform/toolkit/Markup.hpp"
#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/TextSource.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

/// A text shrinks to no less than this share of its size.
constexpr float kSmallestShare = 0.72f;
constexpr float kFitTolerance = 0.5f;
constexpr Vec2 kShadowOffset{0, -1.5f};

TextAlign toTextAlign(Align align) {
    return align == Align::Centre ? TextAlign::Centre
           : align == Align::End  ? TextAlign::Right
                                  : TextAlign::Left;
}

/// How far from the middle of its room something stands that leaves `spare` room.
float shift(Align align, float spare) {
    // Relative to the middle, with 20 spare: Start gives -10, Centre 0 and End 10.
    return align == Align::Centre ? 0 : align == Align::End ? spare / 2 : -spare / 2;
}

}  // namespace

void Label::setText(std::string text) {
    // Without a key, refreshText() leaves a directly set text as it is.
    m_key.clear();
    show(std::move(text));
}

std::string Label::plainText() const {
    return m_markup ? stripMarkup(m_text) : m_text;
}

void Label::setTextKey(std::string key) {
    m_key = std::move(key);
    lookUpText();
}

void Label::refreshText() {
    lookUpText();
    // show() returns early when the text is the same, so the shapes are dropped here in any case.
    forgetShapes();
}

void Label::lookUpText() {
    if (m_key.empty()) return;
    const TextSource* source = scene().findService<TextSource>();
    // A scene without a TextSource fails in the same way as an unknown key.
    std::optional<std::string> text = source ? source->find(m_key) : std::nullopt;
    if (!text) throw std::runtime_error("there is no text " + m_key);
    show(std::move(*text));
}

void Label::setAlign(Align align) {
    editArrangement().align = align;
    forgetShapes();
}

void Label::show(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    forgetShapes();
}

void Label::forgetShapes() {
    m_unwrapped = m_fitted = nullptr;
    invalidate();
}

void Label::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("fontSize", m_fontSize);
    attributes.read("weight", m_weight);
    attributes.read("lines", m_lines);
    attributes.read("shrink", m_shrinks);
    attributes.read("markup", m_markup);
    attributes.read("valign", m_verticalAlign);
    attributes.read("textShadow", m_textShadow);
    if (std::string key; attributes.read("text", key)) setTextKey(key);
    if (std::string literal; attributes.read("literal", literal)) setText(literal);
    // The font attributes may have changed while the text did not, which show() would not notice.
    forgetShapes();
}

// A width of 0 means no wrapping and 0 lines means no limit.
Label::Shaped Label::shape(float fontSize, float width, int lines) const {
    std::vector<TextSpan> spans =
        m_markup ? parseMarkup(m_text) : std::vector<TextSpan>{{utf8::repaired(m_text)}};
    return scene().service<TextEngine>().shape(
        {std::move(spans), fontSize, m_weight, toTextAlign(arrangement().align), width, lines});
}

const Label::Shaped& Label::unwrapped() {
    if (!m_unwrapped) m_unwrapped = shape(m_fontSize, 0, 0);
    return m_unwrapped;
}

float Label::contentWidth() {
    return std::ceil(unwrapped()->size().x);
}

float Label::contentHeight(float width) {
    const bool wraps = m_lines != 1 && unwrapped()->size().x > width + kFitTolerance;
    // The width is kept at 1 or more, as 0 would turn wrapping off.
    return std::ceil((wraps ? shape(m_fontSize, std::max(width, 1.0f), m_lines) : unwrapped())->size().y);
}

// Tries the full size unwrapped, then ever smaller sizes in steps of 1, and at last cuts the text
// to the lines that the room holds at the smallest size.
Label::Shaped Label::fitted(Vec2 room) {
    const float lineHeight = scene().service<TextEngine>().shape({.size = m_fontSize})->size().y;
    // Fallback fonts are taller than the main one, so one line always counts as fitting.
    const auto isOneLine = [&](const Shaped& text, float share) {
        return text->size().y < 2 * lineHeight * share;
    };
    const auto fitsHeight = [&](const Shaped& text, float share) {
        return isOneLine(text, share) || text->size().y <= room.y + kFitTolerance;
    };
    if (unwrapped()->size().x <= room.x + kFitTolerance && fitsHeight(unwrapped(), 1)) return unwrapped();

    // A size of 20 may shrink to ceil(14.4) = 15. Without shrinking, the loop runs once at full
    // size.
    const float smallest = m_shrinks ? std::ceil(m_fontSize * kSmallestShare) : m_fontSize;
    for (float size = m_fontSize; size >= smallest; --size) {
        const float share = size / m_fontSize;
        Shaped text = shape(size, m_lines == 1 ? 0 : room.x, 0);
        // The text is shaped without a line limit and its height tells whether it has too many.
        // With 2 lines allowed and a line height of 24 the bound is 3 * 24 - 0.5 = 71.5, so two
        // lines (48) pass and three (72) do not.
        const bool fitsLines =
            m_lines <= 1 || text->size().y < (m_lines + 1) * lineHeight * share - kFitTolerance;
        if (text->size().x <= room.x + kFitTolerance && fitsLines && fitsHeight(text, share)) return text;
    }
    // The line height shrinks with the font: 24 at size 20 becomes 18 at size 15, so a room 50
    // high holds 2 lines. One line is kept even when the room is lower than that.
    const int linesInRoom = std::max(1, static_cast<int>(room.y / (lineHeight * smallest / m_fontSize)));
    return shape(smallest, room.x, m_lines == 0 ? linesInRoom : std::min(m_lines, linesInRoom));
}

void Label::draw(const Painter& painter) {
    Widget::draw(painter);
    const Rect room = inside();
    if (m_text.empty() || room.width() < 1) return;
    // Fitting may shape the text many times, so the result is kept until the room changes size or
    // forgetShapes() clears it.
    if (!m_fitted || m_fittedRoom != room.size()) {
        m_fittedRoom = room.size();
        m_fitted = fitted(m_fittedRoom);
    }

    const Vec2 spare = room.size() - m_fitted->size();
    // The vertical shift is negated because y points up: Start has to move the text towards the
    // top.
    const Vec2 centre =
        room.centre() + Vec2(shift(arrangement().align, spare.x), -shift(m_verticalAlign, spare.y));
    const Rect rect = Rect::around(centre, m_fitted->size());
    // The shadow goes first, so that the text covers it.
    painter.text(rect.moved(kShadowOffset), {m_fitted, m_textShadow});
    painter.text(rect, {m_fitted, m_color.value_or(painter.appearance().ink)});
}

}  // namespace ozm
