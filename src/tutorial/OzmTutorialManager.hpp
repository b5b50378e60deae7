#pragma once

#include <string>

#include "platform/scene/Singleton.hpp"
#include "tutorial/TutorialStages.hpp"

namespace ozm {

enum class eTutorialState { eStateReady, eStateProgress, eStateComplete };

/// Decides which stage of the tutorial runs and which of its steps is shown. The steps themselves are the
/// guide elements of OzmCtrlPopupTutorial, and the cleared stages are `OzmDataManager::StageClear`.
class OzmTutorialManager : public Singleton<OzmTutorialManager> {
public:
    /// True while that stage is not cleared and any stage runs. Screens ask it of `Basic` to simplify
    /// themselves.
    bool IsProgress(eTutorialStage stage) const;
    /// The player has done what the shown step waits for.
    void AddStep();

    /// Starts the basic stage and says so, or else starts to watch for screens that have not been explained.
    bool StartTutorial();
    /// Plays a screen's stage again, for its help button.
    void BeginTutorial(eTutorialStage stage);
    /// Clears the running stage and goes on to watch for the next.
    void Skip();
    /// Clears the running stage and rests until the next `StartTutorial`.
    void BaseSkip();
    /// Ends the whole tutorial, here and on the server.
    void MarkAllClear();

    static int GetCount(eTutorialStage stage) { return stepCountOf(stage); }
    void EnableStep(int step, bool enable);
    /// The step that was last shown or hidden, for the developer overlay.
    const std::string& lastStepLine() const { return m_lastStepLine; }

private:
    static constexpr int kStageEnded = 100;

    void Begin(eTutorialStage stage);
    void run(Routine runner);
    Routine runBasicStage();
    Routine runScreenStage(eTutorialStage stage);
    Routine watchScreens();

    eTutorialState m_tutorialState = eTutorialState::eStateReady;
    eTutorialStage m_tutorialStage = eTutorialStage::Basic;
    int m_tutorialStep = 0;
    /// A step is shown and waits for the player.
    bool m_bActive = false;
    std::string m_lastStepLine;
};

}  // namespace ozm
