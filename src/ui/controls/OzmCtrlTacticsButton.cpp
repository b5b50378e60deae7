/*
 * Steps through a list of text keys by an index that starts at 1. Arrow clicks and outside calls
 * meet in SetSelected(), which checks the range, updates the display and then sends the message.
 */
#include "ui/controls/OzmCtrlTacticsButton.hpp"

#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {

OzmCtrlTacticsButton::OzmCtrlTacticsButton(Attributes& attributes) {
    if (!attributes.read("keys", m_strLabelParam)) attributes.fail("a stepper needs keys");
    attributes.read("change", m_change);
    on("OnClickLeft", &OzmCtrlTacticsButton::OnClickLeft);
    on("OnClickRight", &OzmCtrlTacticsButton::OnClickRight);
    // Goes past SetSelected(), so that building the stepper sends no message.
    showSelected();
}

void OzmCtrlTacticsButton::SetSelected(int index) {
    if (index < 1 || index > std::ssize(m_strLabelParam)) return;
    m_iCurSelected = index;
    showSelected();
    m_change.fire(object(), index);
}

void OzmCtrlTacticsButton::showSelected() {
    m_lblSelected->setTextKey("label/" + m_strLabelParam[m_iCurSelected - 1]);
    m_btnLeft->setActive(m_iCurSelected > 1);
    m_btnRight->setActive(m_iCurSelected < std::ssize(m_strLabelParam));
}

}  // namespace ozm
