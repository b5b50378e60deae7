/*
 * Draws the season's points by day as bars that grow one after another. SetData clears the chart,
 * fills a bar for each past day, puts the present points in the next one and starts the routine
 * that raises the fills to their target heights. Slider, fill, label and target share one index,
 * the day minus one.
 */
#include "competitions/ranking/OzmCtrlLeagueInfo.hpp"

#include <algorithm>

#include "platform/scene/Scene.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr float kLowestPoints = 800;
constexpr float kHighestPoints = 2100;

}  // namespace

// Linear between the two limits and cut off outside them: 1450 points give 650 / 1300 = 0.5, while
// 700 give 0.
float OzmCtrlLeagueInfo::barHeight(int points) {
    return std::clamp((static_cast<float>(points) - kLowestPoints) / (kHighestPoints - kLowestPoints), 0.0f,
                      1.0f);
}

void OzmCtrlLeagueInfo::SetData(const CWorldRankingDailyList& days) {
    reset();
    const int bars = std::ssize(m_ctrlSlider);
    int lastDay = 0;
    for (const CWorldRankingDaily& day : days) {
        const int daily = day.integer(eOzmMSGWorldRankingDaily::Daily);
        // Days count from 1. One outside the chart would index past the vectors.
        if (daily < 1 || daily > bars) continue;
        showBar(daily - 1, day.integer(eOzmMSGWorldRankingDaily::Point));
        lastDay = std::max(lastDay, daily);
    }
    // With each bar taken, today has no slot left. Otherwise, after day 3 the label gets 4 and bar
    // index 3 shows today.
    if (lastDay == bars) {
        m_lblDay->setText(localText("tqleague", "comingsoon"));
    } else {
        m_lblDay->setText(localText("label", "days", lastDay + 1));
        showBar(lastDay, OzmClubManager::inst().GetWorldRankingPoint());
        m_fills[lastDay]->setStyle("todayBar");
    }
    startRoutine(growBars());
}

void OzmCtrlLeagueInfo::reset() {
    // Stopped first, so that an earlier growth does not go on over the cleared bars.
    stopAllRoutines();
    for (int index = 0; index < std::ssize(m_ctrlSlider); ++index) {
        m_ctrlSlider[index]->setActive(false);
        m_fills[index]->setStyle("pastBar");
        m_destValue[index] = 0;
        setHeight(index, 0);
    }
}

void OzmCtrlLeagueInfo::showBar(int index, int points) {
    m_ctrlSlider[index]->setActive(true);
    m_lblPoints[index]->setText(OzmGlobal::MakeNumFormat(points));
    m_destValue[index] = barHeight(points);
}

void OzmCtrlLeagueInfo::setHeight(int index, float height) {
    m_fills[index]->editPlacement().height = {Length::Kind::Share, height};
}

/// One after another, at a whole bar a second.
Routine OzmCtrlLeagueInfo::growBars() {
    for (int index = 0; index < std::ssize(m_destValue); ++index) {
        for (float height = 0; height < m_destValue[index]; height += scene().deltaTime()) {
            setHeight(index, height);
            co_await nextFrame();
        }
        // The loop ends on a frame step, so the exact height is set here.
        setHeight(index, m_destValue[index]);
    }
}

}  // namespace ozm
