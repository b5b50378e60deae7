#pragma once

#include <string>

#include "platform/toolkit/Widget.hpp"

namespace ozm {

class Label;
class Sprite;

/// A widget that shows hover, press and disabled. Its `icon` and `text` become the children "sprIcon"
/// and "lblText"; any other children follow them.
class Button : public Widget {
public:
    Button() { collider = true; }

    /// A disabled button is dimmed and lets the pointer through.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// The button's own label and icon, made on first use.
    Label& label();
    Sprite& icon();
    void setText(std::string text);

    void configure(Attributes& attributes) override;
    bool takesPointer() const override { return m_enabled && Widget::takesPointer(); }
    void influence(Appearance& appearance) const override;
    void draw(const Painter& painter) override;

    void onDisable() override { m_hovered = m_pressed = false; }
    void onHover(bool over) override { m_hovered = over; }
    void onPress(bool pressed) override { m_pressed = pressed; }
    void onDrag(Vec2) override { m_pressed = false; }
    void onClick() override;

protected:
    /// The look before hover and press change it.
    virtual Surface restingSurface() const { return surface; }

private:
    Handle<Label> m_label;
    Handle<Sprite> m_icon;
    std::string m_textStyle = "buttonText";
    float m_iconSize = 22;
    bool m_enabled = true;
    bool m_silent = false;
    bool m_hovered = false;
    bool m_pressed = false;
};

}  // namespace ozm
