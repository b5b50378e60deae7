#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/ProgressBar.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A <statistic>: one figure of both sides, over a bar that they share in proportion.
class OzmCtrlStatisticSlider : public OzmCtrl {
public:
    /// An ability, and what each side's condition adds to it.
    void SetStatistic(float homeStat, float awayStat, float homeCondi, float awayCondi);
    void SetReaultStatistic(int home, int away, bool bIsPercent);

    std::vector<Handle<Label>> m_lblStats = parts("lblStat");

private:
    void share(float home, float away);

    Handle<ProgressBar> m_sliderBase = part("sliderBase");
    std::vector<Handle<Label>> m_lblCondition = parts("lblBonus");
};

}  // namespace ozm
