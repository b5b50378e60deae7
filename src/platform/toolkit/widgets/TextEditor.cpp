/*
 * Edits a line of characters through a caret and an anchor, with the selection lying between them.
 * Both stay within the text, and erasing is done by selecting and then inserting nothing.
 */
#include "platform/toolkit/widgets/TextEditor.hpp"

#include <algorithm>

namespace ozm {
namespace {

constexpr char32_t kDelete = 0x7F;

}  // namespace

std::u32string TextEditor::selection() const {
    return m_characters.substr(selectionStart(), selectionEnd() - selectionStart());
}

void TextEditor::moveCaret(std::size_t position, bool extend) {
    m_caret = std::min(position, m_characters.size());
    if (!extend) m_anchor = m_caret;
}

void TextEditor::stepLeft(bool extend) {
    // Without extend, a selection collapses to its left end instead of moving on. The test for 0
    // keeps the unsigned caret from wrapping.
    moveCaret(hasSelection() && !extend ? selectionStart() : m_caret - (m_caret > 0 ? 1 : 0), extend);
}

void TextEditor::stepRight(bool extend) {
    // One past the end is fine, since moveCaret clamps it.
    moveCaret(hasSelection() && !extend ? selectionEnd() : m_caret + 1, extend);
}

void TextEditor::selectAll() {
    m_anchor = 0;
    m_caret = m_characters.size();
}

void TextEditor::insert(std::u32string text) {
    const std::size_t start = selectionStart();
    m_characters.erase(start, selectionEnd() - start);

    std::erase_if(text, [](char32_t character) { return character < U' ' || character == kDelete; });
    // The selection is already gone, so its room counts: with limit 5, replacing "bc" in "abcd" by
    // "wxyz" leaves room for 3 and gives "awxyd". The inner min prevents a wrap when the text is
    // already longer than the limit.
    if (limit > 0) text.resize(std::min(text.size(), limit - std::min(limit, m_characters.size())));
    m_characters.insert(start, text);
    moveCaret(start + text.size(), false);
}

void TextEditor::eraseBackward() {
    // At the start of the text nothing gets selected, and the insert changes nothing.
    if (!hasSelection()) stepLeft(true);
    insert({});
}

void TextEditor::eraseForward() {
    if (!hasSelection()) stepRight(true);
    insert({});
}

}  // namespace ozm
