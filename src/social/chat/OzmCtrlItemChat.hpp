#pragma once

#include <string_view>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// One line of the ticker or of the chat window.
class OzmCtrlItemChat : public OzmCtrl {
public:
    /// A text that begins with a slash and a digit shows that many badges.
    void SetOutput(unsigned lineNumber, std::string_view text, Color color);

    void onClick() override;

private:
    Handle<Label> m_lblOutput = part("lblOutput");
    Handle<Sprite> m_sprEmoticon = part("sprBadge");
};

}  // namespace ozm
