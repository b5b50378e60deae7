/*
 * Shows and hides the guide element of a tutorial step and passes the player's taps on to the
 * tutorial manager. `SetEnable` is asked by element name and may move a timed step on by itself,
 * while the click handlers advance or skip.
 */
#include "tutorial/OzmCtrlPopupTutorial.hpp"

#include "tutorial/OzmCtrlTutorial.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

constexpr float kSecondsBetweenTaps = 0.3f;

}  // namespace

OzmCtrlPopupTutorial::OzmCtrlPopupTutorial() {
    on("OnClickAddStep", &OzmCtrlPopupTutorial::OnClickAddStep);
    on("OnClickSkip", &OzmCtrlPopupTutorial::OnClickSkip);
    on("OnClickExit", &OzmCtrlPopupTutorial::OnClickExit);
    on("OnClickBaseSkip", &OzmCtrlPopupTutorial::OnClickBaseSkip);
}

void OzmCtrlPopupTutorial::awake() {
    for (SceneObject* child : object().children()) child->setActive(false);
}

void OzmCtrlPopupTutorial::onEnable() {
    m_btnSkip->setActive(offersSkip());
}

bool OzmCtrlPopupTutorial::offersSkip() const {
    const eOzmPanel screen = OzmPanelManager::GetCurPanel();
    // Relies on the order of the enum: every screen from LivePrevious to LiveReward counts as part
    // of a match.
    return screen < eOzmPanel::LivePrevious || screen > eOzmPanel::LiveReward;
}

bool OzmCtrlPopupTutorial::SetEnable(const std::string& name, bool enable) {
    m_initCollider->setActive(false);
    setActive(enable);
    // A step without an element of its own only switches the popup.
    if (!hasElement(name)) return enable;

    auto& element = require<OzmCtrlTutorial>(*object().child(name));
    if (!element.isActive()) {
        // The element stays hidden on the wrong screen, and false tells the caller to ask again.
        if (enable && !element.fitsScreen(OzmPanelManager::GetCurPanel())) return false;
        element.SetEnable(enable);
    }
    if (!enable || !element.timesOut()) return enable;

    if (scene().time() > element.GetEndTime()) OzmTutorialManager::inst().AddStep();
    // A timed step never waits for a tap, so this is false even when the step has just moved on.
    return false;
}

void OzmCtrlPopupTutorial::OnClickAddStep() {
    // A tap that comes too early leaves the clock running: after one that counted, a tap at 0.2
    // seconds is dropped and one at 0.35 counts.
    if (m_fUpdateTime < kSecondsBetweenTaps) return;
    m_fUpdateTime = 0;
    OzmTutorialManager::inst().AddStep();
}

void OzmCtrlPopupTutorial::OnClickSkip() {
    OzmTutorialManager::inst().Skip();
}

void OzmCtrlPopupTutorial::OnClickExit() {
    m_initCollider->setActive(true);
    setActive(false);
    OzmTutorialManager::inst().Skip();
}

void OzmCtrlPopupTutorial::OnClickBaseSkip() {
    OzmTutorialManager& tutorial = OzmTutorialManager::inst();
    // Read before `BaseSkip`, so that it tells of the stage the player was in when he tapped.
    const bool wasBasic = tutorial.IsProgress(eTutorialStage::Basic);
    tutorial.BaseSkip();
    if (wasBasic) OzmPanelManager::SetCurPanel(eOzmPanel::Home);
}

}  // namespace ozm
