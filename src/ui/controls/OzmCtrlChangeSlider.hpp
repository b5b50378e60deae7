#pragma once

#include "platform/toolkit/widgets/ProgressBar.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A <changeBar>: a value, and a change to it that shows beyond or behind it.
class OzmCtrlChangeSlider : public OzmCtrl {
public:
    explicit OzmCtrlChangeSlider(Attributes& attributes);

    /// An experience bar, which first runs to full once for each of `exceed` levels passed.
    void SetChangeSlider(int value, int gain, int max, int exceed);
    /// One change, in the colour of a gain or a loss.
    void SetSingleSlider(int value, int change, int max);

    void UpdateControl() override { m_addedValue = 0; }

private:
    /// Sets both bars, and says whether there is a change to show.
    bool setBars(int value, int change, int max);
    void setBase(float value);
    Routine runLaps(int laps);
    Routine growChange(float from, float to, float perSecond);
    Routine shrinkBase();

    Handle<ProgressBar> m_sliderBase = part("sliderBase");
    Handle<ProgressBar> m_sliderChange = part("sliderChange");
    /// As wide as the base, with a mark at its end.
    Handle<Widget> m_thumb = part("thumb");
    Color m_clrIncrease{1, 0, 0, 1};
    Color m_clrDecrease{0, 0, 1, 1};
    bool m_anim = false;
    /// Lets a second call with the same gain skip the animation.
    int m_addedValue = 0;
};

}  // namespace ozm
