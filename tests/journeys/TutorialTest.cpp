#include <gmock/gmock.h>

#include "foundation/OzmDataManager.hpp"
#include "harness/MatchJourney.hpp"
#include "localserver/core/Call.hpp"
#include "platform/toolkit/Widget.hpp"
#include "tutorial/OzmCtrlTutorial.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

class Tutorial : public MatchJourney {
protected:
    Tutorial() : MatchJourney({.playsTutorial = true}) {}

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
        waitUntil(
            [&] { return canTap("objClickNext") || (shows("ring") && find(shownStep()).child("objGoOn")); },
            30);
        if (canTap("objClickNext")) {
            wait(0.3);
            return tap("objClickNext");
        }
        wait(0.5);
        const Vec2 middle = require<Widget>(find("ring")).screenRect().centre();
        const Vec2 screen = scene().screenSize();
        tap(Vec2(screen.x / 2 + middle.x, screen.y / 2 - middle.y));
        wait(2);
    }
    void obeyUntil(const std::string& step) {
        for (int turn = 0; shownStep() != step; ++turn) {
            ASSERT_LT(turn, 40) << "stuck at " << shownStep();
            obey();
        }
    }
    /// Goes through every step of a screen's stage.
    void expectStage(eTutorialStage stage) {
        for (int step = 0; step < stepCountOf(stage); ++step) {
            waitUntil([&] { return shownStep() == stepNameOf(stage, step); });
            obey();
        }
        waitUntil([&] { return isCleared(stage); });
    }

    int m_reserveId = 0;
};

TEST_F(Tutorial, TheBasicStageLeadsFromTheShopThroughAFirstMatch) {
    obeyUntil("eStep4");
    wait(2);
    shot(eCtrl::PopupTutorial);
    obeyUntil("eStep12");
    wait(2);
    shot("tutorial-squad");
    obeyUntil("eStep30");
    obey();
    tap("btnYes");
    waitFor("eStep31");
    fixOutcome(Outcome::Win);
    obey();
    waitUntil([&] { return shownStep() == "eStep35"; }, 30);
    wait(2);
    shot("tutorial-match");
    waitUntilGone("eStep35");

    runToFinalWhistle();
    leaveResult();
    takeReward();
    obeyUntil("eStepEnd");
    obey();
    waitUntil([&] { return isCleared(eTutorialStage::Basic); });
}

TEST_F(Tutorial, ARestartBeginsAgainAndNeverStrandsThePlayer) {
    obeyUntil("eStep11");
    logInAgain();
    obeyUntil("eStep8");
    // The free pack is cooling down, so the reveal that this step waits for may not come.
    waitUntil([&] { return shows("lblSkip") || shows("objGoOn"); }, 20);
    tap(shows("objGoOn") ? "objGoOn" : "lblSkip");
    obeyUntil("eStep12");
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
