#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Controls.hpp"

namespace ozm {

/// Edits a card's private tactics: one digit, from 1 to 5, for each instruction that the engine knows. Those
/// that it has no control for keep their values.
class PrivateTacticsPage : public Component {
public:
    PrivateTacticsPage();

    /// Anything but 18 characters counts as the default code.
    void setCode(std::string_view code);
    std::string code() const;

private:
    void show(std::string_view code);
    void OnClickPrivateTacticsInit();
    void OnDrawRange1();
    void OnDrawRange2();

    std::array<int, 18> arrayTactics{};

    Handle<Widget> m_sprRange = part("sprRange");
    Handle<SceneObject> m_sprCenter = part("sprCenter");
    std::vector<Handle<Slider>> m_sliderRange = parts("sliderRange");
    std::vector<Handle<Label>> m_lblRange = parts("lblRange");
    std::vector<Handle<OzmCtrlTacticsButton>> m_ctrlTacticsButtons = parts("option");
};

}  // namespace ozm
