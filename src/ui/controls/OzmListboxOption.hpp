#pragma once

#include <string>

#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {

/// One entry of a list box: a text on a background that can be faded.
class OzmListboxOption : public Component {
public:
    const std::string& lblText() const { return m_lblText->text(); }
    void setText(std::string text) { m_lblText->setText(std::move(text)); }
    float fAlpha() const { return m_sprBackground->alpha(); }
    void setAlpha(float alpha) { m_sprBackground->setAlpha(alpha); }

private:
    Handle<Label> m_lblText = part("lblText");
    Handle<Widget> m_sprBackground = part("sprBackground");
};

}  // namespace ozm
