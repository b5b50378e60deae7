#pragma once

#include <string>

#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

/// A tinted picture: named art, an icon, a flag, or a texture that was composed or downloaded.
class Sprite : public Widget {
public:
    const std::string& spriteName() const { return m_name; }
    /// See `Pictures::named`. The empty name shows nothing; an unknown one logs an error.
    void setSprite(std::string_view name);
    const PicturePtr& picture() const { return m_picture; }
    void setPicture(PicturePtr picture);

    /// Shows only that share of the picture, from the left.
    float fillAmount = 1;

    Color color() const override { return m_color.value_or(kWhite); }
    void setColor(Color color) override { m_color = color; }

    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;

protected:
    float contentWidth() override;
    float contentHeight(float width) override;

private:
    enum class Fit { Contain, Cover, Stretch };

    std::string m_name;
    PicturePtr m_picture;
    std::optional<Color> m_color;
    Fit m_fit = Fit::Contain;
};

}  // namespace ozm
