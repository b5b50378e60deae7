#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// A track that is filled from the left. Its colour is that of the filled part.
class ProgressBar : public Widget {
public:
    /// From 0 to 1.
    float value() const { return m_value; }
    virtual void setValue(float value);

    Color color() const override { return m_color; }
    void setColor(Color color) override { m_color = color; }

    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;

protected:
    void drawFilled(const Painter& painter, Rect track, float radius) const;

private:
    float m_value = 0;
    Color m_color;
    bool m_reversed = false;
};

}  // namespace ozm
