/*
 * Decides frame by frame whether to slide in a comparison of the two sides, and slides it out
 * after five seconds. follow() drives it: chooseFor() turns the present play state into a
 * statistic, show() fills the widgets and starts the tween, dismiss() takes it away. One clock,
 * m_passedTime, measures both the time on show and the quiet time after it.
 */
#include "live/screens/StatisticFlash.hpp"

#include <algorithm>

#include "live/broadcast/OzmLiveState.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "platform/toolkit/NamedTween.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using enum ePlayState;

constexpr int kLastQuietMinute = 15;
constexpr float kSecondsShown = 5;
constexpr float kSecondsBeforePassRate = 20;
constexpr int kHome = pairIndexOf(kUserSide);
constexpr int kAway = pairIndexOf(kOpponentSide);

constexpr std::array kAfterFoul{Injury,      Offside,          Card_Yellow, Card_Red,
                                PenaltyKick, IndirectFreeKick, FreeKick};

}  // namespace

void StatisticFlash::reset() {
    // Both tweens stop before the position is reset, since a running one could move the object
    // again.
    stopTween(object(), "Show");
    stopTween(object(), "Hide");
    object().position = {};
    m_bNowPlaying = false;
    m_passedTime = 0;
}

void StatisticFlash::follow(const OzmLiveState& live, bool mayShow) {
    if (mayShow && !m_bNowPlaying && live.m_State.iMin > kLastQuietMinute) chooseFor(live);
    m_passedTime += scene().deltaTime();
    if (m_passedTime > kSecondsShown) dismiss();
}

void StatisticFlash::dismiss() {
    // While nothing is shown the clock stays above five seconds and this is reached every frame.
    // Returning before the clock is zeroed lets it climb to the 20 seconds that the pass rate
    // waits for.
    if (!std::exchange(m_bNowPlaying, false)) return;
    playTween(object(), "Hide");
    m_passedTime = 0;
}

void StatisticFlash::chooseFor(const OzmLiveState& live) {
    const sGameState& game = live.m_State;
    const auto begins = [&](ePlayState state) { return live.IsValidCurPlayMode(state, false); };
    if (begins(PlayIng)) {
        show("possession", game.iPossetion[kHome] + 1, game.iPossetion[kAway], "%");
    } else if (begins(GoalKick)) {
        show("shooting", game.iShootCount[kHome], game.iShootCount[kAway]);
    } else if (begins(GK_Catch)) {
        show("shootot", game.iShootOnTarget[kHome], game.iShootOnTarget[kAway]);
    } else if (std::ranges::any_of(kAfterFoul, begins)) {
        show("foul", game.iFoulCount[kHome], game.iFoulCount[kAway]);
    } else if (m_passedTime > kSecondsBeforePassRate) {
        show("passRate", game.iPassRate[kHome], game.iPassRate[kAway], "%");
    }
}

void StatisticFlash::show(std::string_view title, int home, int away, std::string_view unit) {
    m_bNowPlaying = true;
    m_passedTime = 0;
    m_lblTitle->setText(localText("label", title));
    m_lblHome->setText(formatText("{0}{1}", home, unit));
    m_lblAway->setText(formatText("{0}{1}", away, unit));
    // The cast keeps the division from truncating: 3 to 1 fills 0.75 of the bar. Two zeros would
    // divide by zero, so they show an even half.
    m_share->setValue(home + away == 0 ? 0.5f : static_cast<float>(home) / (home + away));
    playTween(object(), "Show");
}

}  // namespace ozm
