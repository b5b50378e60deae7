#include <gmock/gmock.h>

#include "foundation/OzmDataManager.hpp"
#include "harness/MatchJourney.hpp"
#include "live/OzmLiveManager.hpp"
#include "localserver/core/Call.hpp"
#include "platform/toolkit/Widget.hpp"
#include "tutorial/OzmCtrlTutorial.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "tutorial/Spotlight.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

class Tutorial : public MatchJourney {
protected:
    explicit Tutorial(ClubSetup setup = {.playsTutorial = true}) : MatchJourney(std::move(setup)) {}

    void prepareClub() override {
        server().edit(clubId(), [this](local::Club& club) {
            m_reserveId = club.add(local::plainCard(club.world().tables, 50000)).id;
        });
    }

    std::string shownStep() {
        const auto steps = scene().findAll<OzmCtrlTutorial>();
        return steps.empty() ? "" : steps.front()->object().name();
    }
    bool isCleared(eTutorialStage stage) { return OzmDataManager::inst().StageClear[toInt(stage)] == 1; }

    /// Taps where the guide points, or anywhere when it asks for that.
    void obey() {
        const std::string step = shownStep();
        const bool leads = find(step).child("objGoOn") != nullptr;
        waitUntil([&] { return canTap("objClickNext") || canTap("objGoOn") || (leads && shows("ring")); },
                  30);
        // When what a step waits for does not come, the guide offers to go on instead.
        const auto& spotlight = require<Spotlight>(find(step));
        EXPECT_TRUE(!spotlight.aims() || spotlight.isOnTarget() || canTap("objGoOn"))
            << step << " points at nothing";
        for (const char* goOn : {"objClickNext", "objGoOn"}) {
            if (canTap(goOn)) {
                wait(0.3);
                return tap(goOn);
            }
        }
        wait(0.5);
        tap(pixelOf(require<Widget>(find("ring")).screenRect().centre(), options.size));
        wait(2);
    }
    void obeyUntil(const std::string& step) {
        for (int turn = 0; shownStep() != step; ++turn) {
            ASSERT_LT(turn, 40) << "stuck at " << shownStep();
            obey();
        }
    }
    /// From wherever the basic stage is to its end, with a first match that is won.
    void finishBasicStage() {
        obeyUntil("eStep30");
        obey();
        tap("btnYes");  // the kick-off's confirmation, which the step's text asks for
        waitFor("eStep31");
        fixOutcome(Outcome::Win);
        obey();
        waitUntil([&] { return shownStep() == "eStep35"; }, 30);
        wait(2);
        shot("tutorial-match");
        waitUntilGone("eStep35");
        // The step offers quick view, and this match lends it without a pass.
        tap("btnQuickView");
        EXPECT_EQ(OzmLiveManager::inst().m_fGameSpeed, 2);

        // The match's own screens follow one another without a step, even when a card is won and revealed.
        runToFinalWhistle();
        waitForReplies();
        server().sql("UPDATE live_match_prize SET ItemID = 1010, Count = 1");
        leaveResult();
        takeReward();
        waitUntil([&] { return !shownStep().empty(); });
        EXPECT_EQ(shownStep(), "eStep36");
        obeyUntil("eStepEnd");
        obey();
        waitUntil([&] { return isCleared(eTutorialStage::Basic); });
        EXPECT_FALSE(OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic));
    }
    /// Goes through every step of a screen's stage.
    void expectStage(eTutorialStage stage) {
        for (int step = 0; step < stepCountOf(stage); ++step) {
            waitUntil([&] { return shownStep() == stepNameOf(stage, step); });
            // The screens simplify themselves only for the basic stage.
            EXPECT_TRUE(OzmTutorialManager::inst().IsProgress(stage));
            EXPECT_FALSE(OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic));
            obey();
        }
        waitUntil([&] { return isCleared(stage); });
    }

    int m_reserveId = 0;
};

/// A new phone: the player chooses the language, founds the club and asks to be shown around.
class FirstStart : public Tutorial {
protected:
    FirstStart() : Tutorial({.foundsOnScreens = true}) {}

    void SetUp() override {
        Tutorial::SetUp();
        tap("English");
        tap("btnSelect");
        tap("Play as guest");
        fill("inpClubName", "Harbour Rovers");
        tap("btnCheck");
        tap("Next");
        tap("Next");
        tap("Yes, show me around");
        waitUntil([this] { return isOn(eOzmPanel::Home); });
    }
};

TEST_F(FirstStart, TheBasicStageLeadsFromTheShopThroughAFirstMatch) {
    obeyUntil("eStep4");
    wait(2);
    shot(eCtrl::PopupTutorial);
    obeyUntil("eStep12");
    wait(2);
    shot("tutorial-squad");
    finishBasicStage();
}

TEST_F(Tutorial, TheBubbleLeavesTheSignedCardsGradeAndFlagInSight) {
    obeyUntil("eStep8");
    wait(3);
    const Rect bubble = require<Widget>(find("eStep8/bubble")).screenRect();
    for (const char* mark : {"OzmCtrlPopupCardGet/mark", "OzmCtrlPopupCardGet/sprNation"}) {
        EXPECT_FALSE(bubble.overlaps(rectOf(mark))) << mark;
    }
    shot("tutorial-reveal");
}

TEST_F(Tutorial, TheLineUpStepFieldsThePlayerJustSigned) {
    obeyUntil("eStep18");
    const auto [signedId, serverSlot] = saved([](local::Club& club) {
        const local::Card newest = std::ranges::max(club.cards(), {}, &local::Card::id);
        return std::pair(newest.id, newest.slot);
    });
    EXPECT_EQ(serverSlot, eOzmFormation::Reserve) << "the pack signs him for the reserves";
    EXPECT_TRUE(isStarter(OzmDataManager::inst().squadPresets.GetSquadFormation(signedId)));
    shot("tutorial-lineup");

    obeyUntil("eStep19");
    EXPECT_TRUE(isStarter(saved([&](local::Club& club) { return club.card(signedId).slot; })));
}

TEST_F(Tutorial, ARestartInTheMiddleBeginsAgainAndStillLeadsToTheEnd) {
    obeyUntil("eStep18");  // the line-up has been changed, and not yet saved
    logInAgain();
    waitUntil([&] { return shownStep() == "eStep1"; });
    // The free pack is cooling down now, so the guide offers to go on without the reveal it waits for.
    finishBasicStage();
}

TEST_F(Tutorial, EachScreenIsExplainedOnItsFirstVisit) {
    using enum eTutorialStage;
    tap("btnSkip");
    open(eOzmPanel::ClubManage);
    expectStage(Club);
    open(eOzmPanel::MatchArcade);
    expectStage(MatchArcade);

    open(eOzmPanel::Squad);
    expectStage(Squad);
    tap("btnTactics");
    expectStage(SquadTactice);
    tap("btnDone");
    tap("btnSetPieces");
    expectStage(SquadSetPiece);
    tap("btnDone");

    open(eOzmPanel::Player);
    wait(3);
    expectStage(Player);
    tap("playerList/" + std::to_string(m_reserveId));
    for (const auto& [button, stage] : {std::pair("btnAddup", PlayerSynthesis),
                                        {"btnEnhance", PlayerEnchance},
                                        {"btnCombine", PlayerCombine},
                                        {"btnTransferExp", PlayerEXP}}) {
        tap(button);
        expectStage(stage);
    }
}

TEST_F(Tutorial, EachCompetitionIsExplainedOnItsFirstVisit) {
    using enum eTutorialStage;
    tap("btnSkip");
    setLevel(30);
    for (const auto& [screen, stage] : {std::pair(eOzmPanel::MatchAMatch, MatchAmatch),
                                        {eOzmPanel::MatchWorldRaking, MatchWorldRaking},
                                        {eOzmPanel::MatchLumenLeague, MatchLumenLeague},
                                        {eOzmPanel::MatchTournament, MatchTournament},
                                        {eOzmPanel::MatchChallenge, Matchinfinity}}) {
        open(screen);
        wait(2);
        shot("tutorial-" + stepNameOf(stage, 0));
        expectStage(stage);
    }
}

}  // namespace
}  // namespace ozm
