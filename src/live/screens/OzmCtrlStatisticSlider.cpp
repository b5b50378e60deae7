/*
 * Writes one figure for both sides and sets the bar to the home side's part of the sum.
 */
#include "live/screens/OzmCtrlStatisticSlider.hpp"

#include "foundation/OzmGlobal.hpp"
#include "platform/base/Format.hpp"

namespace ozm {
namespace {

// Only a bonus above 0 gets a plus sign added here.
std::string bonusText(float bonus) {
    return (bonus > 0 ? "+" : "") + OzmGlobal::MakeNumFormat(bonus, 1);
}

}  // namespace

void OzmCtrlStatisticSlider::SetStatistic(float homeStat, float awayStat, float homeCondi, float awayCondi) {
    m_lblStats[0]->setText(OzmGlobal::MakeNumFormat(homeStat, 1));
    m_lblStats[1]->setText(OzmGlobal::MakeNumFormat(awayStat, 1));
    m_lblCondition[0]->setText(bonusText(homeCondi));
    m_lblCondition[1]->setText(bonusText(awayCondi));
    // Bonuses count towards the bar: 70 plus 5 against 75 plus 0 puts it in the middle.
    share(homeStat + homeCondi, awayStat + awayCondi);
}

void OzmCtrlStatisticSlider::SetReaultStatistic(int home, int away, bool bIsPercent) {
    const char* unit = bIsPercent ? "%" : "";
    m_lblStats[0]->setText(formatText("{0}{1}", home, unit));
    m_lblStats[1]->setText(formatText("{0}{1}", away, unit));
    share(home, away);
}

void OzmCtrlStatisticSlider::share(float home, float away) {
    // Two zeros would divide 0 by 0, so they share evenly. Figures of 3 and 1 give 0.75.
    m_sliderBase->setValue(home + away == 0 ? 0.5f : home / (home + away));
}

}  // namespace ozm
