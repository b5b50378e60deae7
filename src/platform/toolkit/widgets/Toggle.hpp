#pragma once

#include "platform/toolkit/widgets/Button.hpp"

namespace ozm {

/// A button that is on or off. Of the active toggles of one group only one is on; group 0 is no group.
/// Children named "on" and "off" are shown in that state only.
class Toggle : public Button {
public:
    int group = 0;
    /// Carries the new state, also when it was set from code.
    Action change;

    bool isOn() const { return m_on; }
    void setOn(bool on);

    /// The active toggles of a group.
    static std::vector<Toggle*> ofGroup(Scene& scene, int group);

    void configure(Attributes& attributes) override;
    void influence(Appearance& appearance) const override;
    bool hearsPointerFirst() const override { return true; }
    void awake() override { showState(); }
    void onClick() override;

protected:
    Surface restingSurface() const override;

private:
    void showState();

    bool m_on = false;
    std::optional<Color> m_onFill;
    std::optional<Color> m_onBorder;
    std::optional<Color> m_onInk;
};

}  // namespace ozm
