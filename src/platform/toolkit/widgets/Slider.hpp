#pragma once

#include "platform/toolkit/widgets/ProgressBar.hpp"

namespace ozm {

/// A bar with a thumb that the user sets.
class Slider : public ProgressBar {
public:
    Slider() { collider = keepsDrags = true; }

    /// Carries the new value, also when it was set from code.
    Action change;
    /// The number of positions, both ends included; below 2 it slides freely.
    int steps = 0;

    void setValue(float value) override;

    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;
    void onPress(bool pressed) override;
    void onDrag(Vec2) override { followPointer(); }

private:
    Rect track() const;
    void followPointer();

    Color m_trackColor;
};

}  // namespace ozm
