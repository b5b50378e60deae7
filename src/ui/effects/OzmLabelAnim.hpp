#pragma once

#include <string>

#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {

/// Types out the text of its label, a character each frame. Layout attributes: `typesAtOnce` (whenever it is
/// shown; true), and the message `typed`, which is sent `typedDelay` seconds after the end unless that is 0.
class OzmLabelAnim : public Component {
public:
    explicit OzmLabelAnim(Attributes& attributes);

    /// Starts over with the text that the label has now.
    void Antimation();

    void onEnable() override;
    void onDisable() override { finish(); }

private:
    Routine AnimateTextTayping();
    /// Puts the whole text back, unless the label has been given another.
    void finish();

    Label& m_label = require<Label>(object());
    std::string Text;
    std::string m_typedSoFar;
    bool isStartAnimation = true;
    Action m_typed;
    float EventDelayTime = 0;
};

}  // namespace ozm
