#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/widgets/TextEditor.hpp"

namespace ozm {

class Label;
class ShapedText;

/// A one-line text field. Its `hint` is the child "lblHint", shown while the field is empty.
class TextInput : public Widget {
public:
    TextInput() { collider = keepsDrags = true; }

    /// Both carry the text. `change` also fires when the text is set from code; `submit` is the Enter key.
    Action change;
    Action submit;
    /// Fires when the field loses the focus.
    Action deselect;

    std::string text() const;
    void setText(std::string_view text);
    void clear() { setText(""); }
    /// The most characters; 0 is no limit.
    void setLimit(std::size_t characters) { m_editor.limit = characters; }
    Label& hint();

    bool isPassword() const { return m_password; }
    bool hasFocus() const;
    void setFocus(bool focused);

    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;

    void onPress(bool pressed) override;
    void onDrag(Vec2) override { pointAt(true); }
    void onDoubleClick() override { m_editor.selectAll(); }
    void onKey(const KeyEvent& event) override;
    void onText(std::string_view typed) override;
    void onComposition(std::string_view unfinished) override;
    void onFocusLost() override;

private:
    void edit(const std::function<void()>& operation);
    void applyKey(const KeyEvent& event);
    void copySelection();
    void pointAt(bool extend);
    const std::shared_ptr<const ShapedText>& shaped();
    void drawCaretAndSelection(const Painter& painter, const Rect& line);

    TextEditor m_editor;
    std::u32string m_composition;
    Handle<Label> m_hint;
    Color m_focusColor;
    float m_fontSize = 16;
    bool m_password = false;
    bool m_digitsOnly = false;

    std::shared_ptr<const ShapedText> m_shaped;
    /// How far the line is moved left to keep the caret in sight.
    float m_scroll = 0;
    float m_lastEditTime = 0;
};

}  // namespace ozm
