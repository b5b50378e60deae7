/*
 * Drives the tutorial's step logic with a small guide of its own instead of the real layout, so
 * changes to the real guide's wording or targets do not matter here. The step names in kGuide must
 * still be those that stepNameOf gives for the stage, because the manager finds steps by name.
 * Progress is kept in the StageClear flags, and logging in again shows what the server has kept.
 */
#include "foundation/OzmDataManager.hpp"
#include "harness/ClubJourney.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmClubManager.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

/// The first four steps of the basic stage, one of each way to go on, and the whole stage of the arcade.
constexpr const char* kGuide = R"(
<box class="OzmCtrlPopupTutorial">
  <template name="step">
    <box class="OzmCtrlTutorial"><button name="objClickNext" anchor="center" click="OnClickAddStep"/></box>
  </template>
  <box name="initCollider"/>
  <button name="btnSkip" anchor="top" click="OnClickSkip"/>
  <step name="eStep1"/>
  <step name="eStep2" kind="timeout" timeOut="2"/>
  <box name="eStep3" class="OzmCtrlTutorial" kind="interact"/>
  <step name="eStep4" screen="Option"/>
  <repeat in="eStepMatchArcade1 eStepMatchArcade2 eStepMatchArcade3 eStepSubEnd">
    <step name="$item" kind="sub"/>
  </repeat>
</box>)";

class TutorialDriver : public ClubJourney {
protected:
    TutorialDriver() : ClubJourney({.playsTutorial = true}) {}

    // The base class prepares its part first. The replacement guide has to be defined before the
    // first frame, while no guide has been built from the layout yet.
    void beforeFirstFrame() override {
        ClubJourney::beforeFirstFrame();
        Layouts::current().files().define("tutorial/OzmCtrlPopupTutorial", kGuide);
    }

    static OzmTutorialManager& tutorial() { return OzmTutorialManager::inst(); }
    // Returns a reference, so tests can set a flag as well as read it.
    static int& flagOf(eTutorialStage stage) { return OzmDataManager::inst().StageClear[toInt(stage)]; }

    void tapThrough(int steps) {
        for (int i = 0; i < steps; ++i) {
            wait(0.4);
            tap("objClickNext");
        }
    }
};

TEST(TutorialStages, StepsAreNamedAfterTheirStage) {
    // Steps are counted from zero and names from one, with a gap: index 21 gives eStep22, but from
    // index 22 the name is four ahead, so 36 gives eStep40. The last step of a stage has a name
    // without a number.
    EXPECT_EQ(stepNameOf(eTutorialStage::Basic, 21), "eStep22");
    EXPECT_EQ(stepNameOf(eTutorialStage::Basic, 22), "eStep26");
    EXPECT_EQ(stepNameOf(eTutorialStage::Basic, 36), "eStep40");
    EXPECT_EQ(stepNameOf(eTutorialStage::Basic, 37), "eStepEnd");
    EXPECT_EQ(stepNameOf(eTutorialStage::MatchTournament, 3), "eStepMatchWorldTournament4");
    EXPECT_EQ(stepNameOf(eTutorialStage::MatchTournament, 4), "eStepSubEnd");
}

TEST_F(TutorialDriver, TheBasicStageGoesOnByTapByTimeAndByScreenUntilItIsSkipped) {
    EXPECT_TRUE(tutorial().IsProgress(eTutorialStage::Basic));
    tapThrough(1);
    // Half of the step's timeout of 2, so it must still be there. The wait of up to 1.5 that
    // follows reaches past the end of it.
    wait(1);
    EXPECT_TRUE(shows("eStep2"));
    EXPECT_FALSE(shows("objClickNext"));
    waitFor("eStep3", 1.5);

    tap("btnOption");
    waitFor("eStep4");
    tap("btnSkip");
    EXPECT_FALSE(shows("eStep4"));
    logInAgain();
    EXPECT_FALSE(tutorial().IsProgress(eTutorialStage::Basic));
}

TEST_F(TutorialDriver, TheLastStageEndsTheTutorialOnTheServerAndHelpPlaysItAgain) {
    tap("btnSkip");
    OzmDataManager::inst().StageClear.fill(1);
    // These two stages stay open. The tutorial has to count as finished after MatchArcade alone,
    // although PlayerExchange is still 0.
    flagOf(eTutorialStage::MatchArcade) = flagOf(eTutorialStage::PlayerExchange) = 0;

    open(eOzmPanel::MatchArcade);
    // Three arcade steps and the closing eStepSubEnd make four taps.
    tapThrough(4);
    logInAgain();
    EXPECT_EQ(OzmClubManager::inst().m_cMyAlram->integer(eOzmMSGMyClubAlarm::Tutorial), 0);

    // The stage is already cleared, so this shows that help plays it regardless of its flag.
    OzmPanelManager::inst().OnClickHelp(toInt(eTutorialStage::MatchArcade));
    waitFor("eStepMatchArcade1");
    tapThrough(4);
    EXPECT_FALSE(shows("btnSkip"));
}

}  // namespace
}  // namespace ozm
