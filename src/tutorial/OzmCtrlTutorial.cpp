/*
 * Plays one guide step. The constructor reads which screen the step belongs to and how it ends;
 * SetEnable then stamps the start time, sets the text and holds back the ways onward until
 * OnLabelAnimEnd releases them. The skip button in use is the step's own if it has one, or else
 * that of the enclosing OzmCtrlPopupTutorial.
 */
#include "tutorial/OzmCtrlTutorial.hpp"

#include <stdexcept>

#include "platform/base/Enum.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "tutorial/OzmCtrlPopupTutorial.hpp"

namespace ozm {
namespace {

// Compares the name with that of each panel below Count; a misspelt `screen` therefore throws in
// the constructor.
eOzmPanel screenNamed(const std::string& name) {
    for (int id = 0; id < toInt(eOzmPanel::Count); ++id) {
        if (nameOf(static_cast<eOzmPanel>(id)) == name) return static_cast<eOzmPanel>(id);
    }
    throw std::invalid_argument("there is no screen " + name);
}

}  // namespace

OzmCtrlTutorial::OzmCtrlTutorial(Attributes& attributes) {
    using enum eCtrlTutorialType;
    std::string screen{nameOf(m_eActivePanel)};
    attributes.read("screen", screen);
    m_eActivePanel = screenNamed(screen);
    attributes.read("kind", m_eType,
                    {{"basic", Basic}, {"sub", Sub}, {"interact", Interact}, {"timeout", Timeout}});
    attributes.read("timeOut", m_fTimeOut);
    on("OnLabelAnimEnd", &OzmCtrlTutorial::OnLabelAnimEnd);
}

void OzmCtrlTutorial::SetEnable(bool enable) {
    if (!enable) return setActive(false);

    // GetEndTime counts from here: a step shown at 20 s with the default timeOut of 5 ends at 25,
    // and showing it again restarts the wait.
    m_fStartTime = scene().time();
    if (m_lblText) require<Label>(*m_lblText).setTextKey("tutorial/" + object().name());
    if (m_objClickNext) m_objClickNext->setActive(false);
    if (m_rootCollider && m_eType != eCtrlTutorialType::Basic) clearBlockers();
    offerSkip();
    enableSkip(false);
    setActive(true);
    // With no label there is no typing to wait for, so the end is reported at once. It must follow
    // enableSkip(false), which would otherwise undo it.
    if (!m_lblText) OnLabelAnimEnd();
}

void OzmCtrlTutorial::OnLabelAnimEnd() {
    enableSkip(true);
    if (m_objClickNext) m_objClickNext->setActive(!timesOut());
}

/// The blockers still take taps, but no longer dim the screen.
void OzmCtrlTutorial::clearBlockers() {
    for (Widget* blocker : m_rootCollider->getAll<Widget>(SceneObject::Among::All))
        blocker->surface.fill = kClear;
}

/// A skip button in the speech bubble can never cover what the step is about, so it takes the place of the
/// popup's own.
void OzmCtrlTutorial::offerSkip() {
    if (!m_btnSkip) return;
    OzmCtrlPopupTutorial& popup = *object().getInParents<OzmCtrlPopupTutorial>();
    m_btnSkip->setActive(popup.offersSkip());
    popup.skipButton().setActive(false);
}

void OzmCtrlTutorial::enableSkip(bool enable) {
    skipButton().setEnabled(enable);
}

Button& OzmCtrlTutorial::skipButton() const {
    if (m_btnSkip) return require<Button>(*m_btnSkip);
    return object().getInParents<OzmCtrlPopupTutorial>()->skipButton();
}

}  // namespace ozm
