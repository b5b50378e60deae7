#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/drawing/TextEngine.hpp"

namespace ozm {

/// Text with colour markup. It never spills: it wraps where it may, then shrinks, then ends in an ellipsis.
class Label : public Widget {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void clear() { setText(""); }
    /// The text without its markup.
    std::string plainText() const;

    /// Shows the text of a key ("label/coupon") until `setText`. An unknown key throws.
    void setTextKey(std::string key);
    const std::string& textKey() const { return m_key; }
    /// Looks the key's text up again and takes the new font, after the language has changed.
    void refreshText();

    Color color() const override { return m_color.value_or(kWhite); }
    void setColor(Color color) override { m_color = color; }
    void setAlign(Align align);

    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;

protected:
    float contentWidth() override;
    float contentHeight(float width) override;

private:
    using Shaped = std::shared_ptr<const ShapedText>;

    void show(std::string text);
    void lookUpText();
    void forgetShapes();
    Shaped shape(float fontSize, float width, int lines) const;
    const Shaped& unwrapped();
    Shaped fitted(Vec2 room);

    std::string m_text;
    std::string m_key;
    std::optional<Color> m_color;
    Color m_textShadow = kClear;
    float m_fontSize = 16;
    int m_weight = 400;
    /// 0 allows any number.
    int m_lines = 1;
    bool m_shrinks = true;
    bool m_markup = true;
    Align m_verticalAlign = Align::Centre;

    Shaped m_unwrapped;
    Shaped m_fitted;
    Vec2 m_fittedRoom{0};
};

}  // namespace ozm
