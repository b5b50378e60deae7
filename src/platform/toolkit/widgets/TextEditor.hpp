#pragma once

#include <string>
#include <string_view>

namespace ozm {

/// One line of text with a caret and a selection. Positions count characters.
class TextEditor {
public:
    /// The most characters; 0 is no limit.
    std::size_t limit = 0;

    const std::u32string& characters() const { return m_characters; }
    std::size_t caret() const { return m_caret; }
    std::size_t selectionStart() const { return std::min(m_caret, m_anchor); }
    std::size_t selectionEnd() const { return std::max(m_caret, m_anchor); }
    bool hasSelection() const { return m_caret != m_anchor; }
    std::u32string selection() const;

    /// `extend` keeps the other end of the selection where it is.
    void moveCaret(std::size_t position, bool extend);
    void stepLeft(bool extend);
    void stepRight(bool extend);
    void selectAll();

    /// Replaces the selection by as much of the text as fits, without its control characters.
    void insert(std::u32string text);
    void eraseBackward();
    void eraseForward();

private:
    std::u32string m_characters;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
};

}  // namespace ozm
