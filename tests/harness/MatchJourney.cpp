/*
 * Drives a match from the line-ups to the screen after it by taps, and reaches into the live
 * engine for the rest: it rewrites the players' abilities and raises the game speed. The steps
 * must run in the order of `playMatch`, as each starts on the screen that the one before leads to.
 */
#include "harness/MatchJourney.hpp"

#include <cstdlib>

#include "live/OzmLiveManager.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

constexpr int kBestAbility = 100;
constexpr int kWorstAbility = 5;
/// Every state of play still lasts a frame at this speed.
constexpr float kHurriedSpeed = 18;
constexpr double kLongestMatch = 120;
/// The client drops a start that follows another, or the start of the game, sooner than this.
constexpr double kSecondsBetweenStarts = 3;

}  // namespace

MatchJourney::MatchJourney(ClubSetup setup) : ClubJourney(std::move(setup)) {
    // Replaces any value from outside, and stays set for the rest of the process.
    setenv("STARVANE_SEED", "1", 1);
}

void MatchJourney::playMatch(Outcome outcome) {
    startMatch(outcome);
    runToFinalWhistle();
    leaveResult();
    if (outcome == Outcome::Win) takeReward();
}

void MatchJourney::fixOutcome(Outcome outcome) {
    // Each ability of the winning side becomes 100 and each of the other side 5; for a loss, the
    // opponent is the winner.
    const int winner = outcome == Outcome::Win ? kUserSide : kOpponentSide;
    for (int side = 0; STRUCT_TEAM & team : OzmLiveTeam::inst().m_pkTeamData) {
        for (OZM_PLAYER& player : team.krgPlayerList)
            player.aiAbility.fill(side == winner ? kBestAbility : kWorstAbility);
        ++side;
    }
    OzmLiveManager::inst().UpdateTeamData();
}

void MatchJourney::startMatch(Outcome outcome) {
    // The line-ups must be up before the team data is changed, and the change must come before the
    // start.
    waitUntil([&] { return isOn(eOzmPanel::LivePrevious); });
    fixOutcome(outcome);
    tap("btnStart");
    waitFor("btnCamera");
}

void MatchJourney::hurryUntil(const std::function<bool()>& condition) {
    OzmLiveManager& live = OzmLiveManager::inst();
    waitUntil(
        [&] {
            // Set again at each check, so that a speed which the game sets in between does not
            // last.
            live.m_fGameSpeed = kHurriedSpeed;
            return condition();
        },
        kLongestMatch);
    live.m_fGameSpeed = 1;
}

void MatchJourney::runToFinalWhistle() {
    hurryUntil([] { return OzmCtrlManager::isShown(eCtrl::PopupLiveResult); });
}

void MatchJourney::leaveResult() {
    tap("OzmCtrlPopupLiveResult/btnNext");
    // A level-up popup may have opened too; it is dismissed before the confirmation, by a message
    // instead of a tap.
    if (OzmCtrl* levelUp = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupLevelup))
        levelUp->receive("OnClickExit");
    tap("btnConfirm");
    waitUntil([] { return !OzmCtrlManager::isShown(eCtrl::PopupLiveResult); });
    waitForReplies();
}

void MatchJourney::takeReward() {
    tap("btnPick1");
    waitFor("OzmPanelLiveReward/btnExit");
    // A card or a piece of equipment is revealed over the screen.
    if (OzmCtrlManager::isShown(eCtrl::PopupCardGet) || OzmCtrlManager::isShown(eCtrl::PopupEquipGet))
        tap("lblSkip");
    tap("OzmPanelLiveReward/btnExit");
    waitForReplies();
}

void MatchJourney::arrangeFriendly() {
    open(eOzmPanel::Friend);
    // A friend who can be challenged already makes adding another needless.
    if (!shows("btnMatch")) {
        tap("tabs/btnTab3");
        tap("btnAdd");
        tap("tabs/btnTab1");
    }
    tap("btnMatch");
    wait(kSecondsBetweenStarts);
    tap("OzmCtrlPopupMsg/btnYes");
    waitFor("btnStart");
}

}  // namespace ozm
