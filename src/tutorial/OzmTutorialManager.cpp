/*
 * Drives the tutorial as a small state machine around one named routine. StartTutorial runs the
 * basic stage if it is due, or else a watch that waits for a screen whose stage is due. A stage's
 * routine shows the current step and polls once a frame until AddStep has moved m_tutorialStep
 * past the last one; then Skip stores the stage as cleared and calls StartTutorial again. When no
 * stage is left, MarkAllClear ends the cycle.
 */
#include "tutorial/OzmTutorialManager.hpp"

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmClubManager.hpp"
#include "tutorial/OzmCtrlPopupTutorial.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

constexpr std::string_view kRunner = "runner";

static_assert(toInt(eTutorialStage::eNum) == OzmDataManager::kTutorialStages);

OzmCtrlPopupTutorial& guide() {
    return OzmCtrlManager::GetCtrl<OzmCtrlPopupTutorial>();
}

int& flagOf(eTutorialStage stage) {
    return OzmDataManager::inst().StageClear.at(toInt(stage));
}

/// A stage without steps has nothing left to show.
bool isCleared(eTutorialStage stage) {
    return flagOf(stage) == 1 || stepCountOf(stage) == 0;
}

bool areAllCleared() {
    for (int stage = 0; stage < toInt(eTutorialStage::eNum); ++stage) {
        if (!isCleared(static_cast<eTutorialStage>(stage))) return false;
    }
    return true;
}

/// Without its first element a stage would leave the player waiting for a guide that never comes.
bool hasGuide(eTutorialStage stage) {
    return stepCountOf(stage) > 0 && guide().hasElement(stepNameOf(stage, 0));
}

bool isDue(eTutorialStage stage) {
    return !isCleared(stage) && hasGuide(stage);
}

std::optional<eTutorialStage> stageOfShownScreen() {
    const eOzmPanel screen = OzmPanelManager::GetCurPanel();
    const OzmPanel* panel = OzmPanelManager::GetPanel(screen);
    return stageOfScreen(screen, panel ? panel->tutorialMode() : 0);
}

}  // namespace

// A replayed stage that was cleared before has its flag at 1, so this stays false for it.
bool OzmTutorialManager::IsProgress(eTutorialStage stage) const {
    return m_tutorialState == eTutorialState::eStateProgress && flagOf(stage) == 0;
}

bool OzmTutorialManager::StartTutorial() {
    // The state is still Ready while screens are watched, so a further call replaces the watcher;
    // during a stage or after completion it does nothing.
    if (m_tutorialState != eTutorialState::eStateReady) return false;
    const bool startsBasic = isDue(eTutorialStage::Basic);
    run(startsBasic ? runBasicStage() : watchScreens());
    return startsBasic;
}

void OzmTutorialManager::BeginTutorial(eTutorialStage stage) {
    // A replay may start from Complete too. At its end Skip goes through Ready to a new watch,
    // which finds all stages cleared and completes again.
    if (m_tutorialState == eTutorialState::eStateProgress || stage == eTutorialStage::Basic) return;
    if (hasGuide(stage)) run(runScreenStage(stage));
}

void OzmTutorialManager::AddStep() {
    if (m_tutorialState != eTutorialState::eStateProgress || m_tutorialStep == kStageEnded) return;
    // The old step has to be hidden before the number moves on, since EnableStep finds the element
    // by number.
    EnableStep(m_tutorialStep, false);
    ++m_tutorialStep;
    Utils::Log("Tutorial", "AddStep");
}

void OzmTutorialManager::Skip() {
    BaseSkip();
    StartTutorial();
}

void OzmTutorialManager::BaseSkip() {
    stopRoutine(kRunner);
    EnableStep(m_tutorialStep, false);
    // This lies above every step count, the largest being 38, so a stage loop that tests it again
    // ends.
    m_tutorialStep = kStageEnded;
    m_tutorialState = eTutorialState::eStateReady;
    flagOf(m_tutorialStage) = 1;
    OzmDataManager::inst().WritTutorialFile();
}

void OzmTutorialManager::MarkAllClear() {
    if (m_tutorialState == eTutorialState::eStateComplete) return;
    stopRoutine(kRunner);
    if (m_tutorialState == eTutorialState::eStateProgress) EnableStep(m_tutorialStep, false);
    m_tutorialState = eTutorialState::eStateComplete;
    OzmDataManager::inst().StageClear.fill(1);
    OzmDataManager::inst().WritTutorialFile();
    OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::Tutorial);
}

void OzmTutorialManager::EnableStep(int step, bool enable) {
    const std::string name = stepNameOf(m_tutorialStage, step);
    // The guide's answer decides what the runner does next: while it is false, the runner shows
    // the current step on its next pass.
    m_bActive = guide().SetEnable(name, enable);
    m_lastStepLine = formatText("{0} : {1}", name, enable ? "true" : "false");
}

void OzmTutorialManager::Begin(eTutorialStage stage) {
    m_tutorialState = eTutorialState::eStateProgress;
    m_tutorialStage = stage;
    m_tutorialStep = 0;
}

void OzmTutorialManager::run(Routine runner) {
    stopRoutine(kRunner);
    startRoutine(kRunner, std::move(runner));
}

Routine OzmTutorialManager::runBasicStage() {
    Begin(eTutorialStage::Basic);
    eOzmPanel eCurPanel = eOzmPanel::Home;
    while (m_tutorialStep < GetCount(eTutorialStage::Basic)) {
        const eOzmPanel screen = OzmPanelManager::GetCurPanel();
        if (!m_bActive) {
            EnableStep(m_tutorialStep, true);
            // Remembers where the step was shown. If that was Home and the player moves to Squad,
            // the step counts as done; one shown in Live waits for AddStep from elsewhere.
            eCurPanel = screen;
        } else if (screen != eCurPanel && eCurPanel != eOzmPanel::Live) {
            // Going to another screen is what the step asked for; a match ends by itself.
            AddStep();
            eCurPanel = screen;
        }
        co_await nextFrame();
    }
    Skip();
}

Routine OzmTutorialManager::runScreenStage(eTutorialStage stage) {
    Begin(stage);
    while (m_tutorialStep < GetCount(stage)) {
        if (!m_bActive) EnableStep(m_tutorialStep, true);
        co_await nextFrame();
    }
    Skip();
}

Routine OzmTutorialManager::watchScreens() {
    while (!areAllCleared()) {
        const std::optional<eTutorialStage> stage = stageOfShownScreen();
        if (stage && isDue(*stage)) {
            // The stage's end starts the watch anew.
            co_await runScreenStage(*stage);
            // Skip has already started a new runner by now, so looping on here would leave a
            // second watch beside it.
            co_return;
        }
        co_await nextFrame();
    }
    MarkAllClear();
}

}  // namespace ozm
