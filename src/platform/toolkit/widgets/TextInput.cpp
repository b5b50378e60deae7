/*
 * Connects keyboard, pointer and clipboard to a TextEditor and draws its line. Changes to the text
 * run through edit(), which drops the shaped line, restarts the blinking, updates the hint and
 * fires change if the characters differ. Text that is still being composed is kept apart in
 * m_composition: it is drawn at the caret, but is not part of text(). Drawing and pointing share
 * the shaped line and m_scroll, so a click lands on the character that is seen.
 */
#include "platform/toolkit/widgets/TextInput.hpp"

#include <cmath>

#include "platform/base/Utf8.hpp"
#include "platform/scene/Input.hpp"
#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr float kSelectionAlpha = 0.3f;
constexpr int kTextWeight = 500;

}  // namespace

std::string TextInput::text() const {
    return utf8::encode(m_editor.characters());
}

void TextInput::setText(std::string_view text) {
    // Inserting over a full selection applies the limit, drops control characters and leaves the
    // caret at the end. The digits filter does not apply here.
    edit([&] {
        m_editor.selectAll();
        m_editor.insert(utf8::decode(text));
    });
}

Label& TextInput::hint() {
    if (!m_hint) {
        // Created on first use, and active from the start only if there is nothing to cover.
        m_hint = object().addChild("lblHint", m_editor.characters().empty()).add<Label>();
        m_hint->setStyle("inputHint");
    }
    return *m_hint;
}

bool TextInput::hasFocus() const {
    return scene().input().focus() == this;
}

void TextInput::setFocus(bool focused) {
    // Without this, taking the focus from a field that does not have it would take it from another
    // widget.
    if (focused == hasFocus()) return;
    scene().input().setFocus(focused ? this : nullptr);
    scene().input().textArea = screenRect();
    // Restarts the blinking, so the caret is visible at once.
    m_lastEditTime = scene().time();
}

void TextInput::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("change", change);
    attributes.read("submit", submit);
    attributes.read("deselect", deselect);
    attributes.read("fontSize", m_fontSize);
    attributes.read("focusColor", m_focusColor);
    attributes.read("password", m_password);
    attributes.read("digits", m_digitsOnly);
    if (int limit; attributes.read("limit", limit)) setLimit(limit);
    if (std::string key; attributes.read("hint", key)) hint().setTextKey(key);
}

void TextInput::onFocusLost() {
    // The unfinished composition is dropped before deselect fires, so the hint is already right by
    // then.
    onComposition("");
    deselect.fire(object(), text());
}

void TextInput::edit(const std::function<void()>& operation) {
    // A copy is compared afterwards, so moving the caret or setting the same text fires no change.
    const std::u32string before = m_editor.characters();
    operation();
    m_shaped = nullptr;
    m_lastEditTime = scene().time();
    // The hint also makes way for a composition, although the text itself is still empty then.
    if (m_hint) m_hint->setActive(m_editor.characters().empty() && m_composition.empty());
    if (m_editor.characters() != before) change.fire(object(), text());
}

void TextInput::onPress(bool pressed) {
    if (!pressed) return;
    setFocus(true);
    pointAt(false);
}

void TextInput::pointAt(bool extend) {
    // Adding the scroll turns a place in the view into one on the line: 10 from the left edge with
    // a scroll of 40 is 50 into the line.
    const float offset = localPointer().x - inside().min.x + m_scroll;
    m_editor.moveCaret(shaped()->characterAt(offset), extend);
}

void TextInput::onKey(const KeyEvent& event) {
    if (event.key == Key::Enter) {
        submit.fire(object(), text());
    } else if (event.key == Key::Paste) {
        // Pasting takes the path of typed text, so the digits filter and the limit hold for it
        // too.
        onText(scene().input().readClipboard());
    } else {
        edit([&] { applyKey(event); });
    }
}

void TextInput::applyKey(const KeyEvent& event) {
    switch (event.key) {
        case Key::Left: return m_editor.stepLeft(event.shift);
        case Key::Right: return m_editor.stepRight(event.shift);
        case Key::Home: return m_editor.moveCaret(0, event.shift);
        case Key::End: return m_editor.moveCaret(m_editor.characters().size(), event.shift);
        case Key::Backspace: return m_editor.eraseBackward();
        case Key::Delete: return m_editor.eraseForward();
        case Key::SelectAll: return m_editor.selectAll();
        case Key::Copy: return copySelection();
        // In a password field this still erases the selection, but copies nothing.
        case Key::Cut: copySelection(); return m_editor.insert({});
        default: return;
    }
}

void TextInput::copySelection() {
    // A password never goes to the clipboard, and an empty selection does not overwrite what is
    // there.
    if (m_editor.hasSelection() && !m_password)
        scene().input().writeClipboard(utf8::encode(m_editor.selection()));
}

void TextInput::onText(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    if (m_digitsOnly) std::erase_if(characters, [](char32_t c) { return c < U'0' || c > U'9'; });
    // Finished text takes the place of the composition, which would otherwise be drawn beside it.
    m_composition.clear();
    edit([&] { m_editor.insert(characters); });
}

void TextInput::onComposition(std::string_view unfinished) {
    // Each call replaces the whole composition. The editor is untouched, so change does not fire.
    edit([&] { m_composition = utf8::decode(unfinished); });
}

const std::shared_ptr<const ShapedText>& TextInput::shaped() {
    // Kept until edit() resets it, so whatever alters the shown characters has to go through
    // there.
    if (!m_shaped) {
        std::u32string shown = m_editor.characters();
        shown.insert(m_editor.caret(), m_composition);
        // One dot for each character keeps the caret positions valid.
        if (m_password) shown.assign(shown.size(), kPasswordDot);
        m_shaped = scene().service<TextEngine>().shape({{{utf8::encode(shown)}}, m_fontSize, kTextWeight});
    }
    return m_shaped;
}

void TextInput::draw(const Painter& painter) {
    Surface look = surface;
    if (hasFocus()) look.border = m_focusColor;
    drawSurface(painter, look);

    const Rect room = inside();
    const Vec2 size = shaped()->size();
    // Without the focus the caret counts as 0, which scrolls the line back to its start.
    const float caret = hasFocus() ? shaped()->caretOffset(m_editor.caret() + m_composition.size()) : 0;
    // Scrolls only as far as the caret needs. In a room of 100 with a line of 250, a caret at 180
    // raises the scroll from 0 to 80; moving it back to 50 lowers the scroll to 50. The last bound
    // closes the gap at the right after text is erased.
    m_scroll =
        std::max(caret - room.width(), std::min({m_scroll, caret, std::max(0.0f, size.x - room.width())}));

    const Rect line = Rect::around({room.min.x - m_scroll + size.x / 2, room.centre().y}, size);
    // The margin keeps a caret at either edge from being cut off.
    const Painter clipped = painter.clipped(room.grown(kCaretWidth));
    if (hasFocus()) drawCaretAndSelection(clipped, line);
    clipped.text(line, {shaped(), painter.appearance().ink});
}

void TextInput::drawCaretAndSelection(const Painter& painter, const Rect& line) {
    const auto between = [&](std::size_t first, std::size_t last) {
        const float from = line.min.x + shaped()->caretOffset(first);
        const float to = line.min.x + shaped()->caretOffset(last);
        // The offsets are put in order because a later character can lie further left, as in
        // right-to-left text.
        return Rect{{std::min(from, to), line.min.y}, {std::max(from, to), line.max.y}};
    };
    const std::size_t caret = m_editor.caret() + m_composition.size();
    // During a composition the mark shows the composed characters instead of the selection.
    const Rect marked = m_composition.empty() ? between(m_editor.selectionStart(), m_editor.selectionEnd())
                                              : between(m_editor.caret(), caret);
    painter.fill(marked, m_focusColor.faded(kSelectionAlpha));

    // Visible in the first half of each period since the last edit, so the caret stays on while
    // typing.
    if (std::fmod(scene().time() - m_lastEditTime, kBlinkPeriod) < kBlinkPeriod / 2) {
        painter.fill(between(caret, caret).grown(kCaretWidth / 2), m_focusColor);
    }
}

}  // namespace ozm
