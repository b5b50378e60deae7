#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// The chart of the club's ranking points: one bar for each day of the season so far.
class OzmCtrlLeagueInfo : public OzmCtrl {
public:
    /// From 0 to 1.
    static float barHeight(int points);

    /// The days that are over; today's bar shows the club's present points.
    void SetData(const CWorldRankingDailyList& days);
    void onDisable() override { reset(); }

private:
    void reset();
    void showBar(int index, int points);
    void setHeight(int index, float height);
    Routine growBars();

    Handle<Label> m_lblDay = part("lblDay");
    /// A bar's whole room; its child "fill" is as high as the points.
    std::vector<Handle<Widget>> m_ctrlSlider = parts("bar");
    std::vector<Handle<Widget>> m_fills = parts("fill");
    std::vector<Handle<Label>> m_lblPoints = parts("lblPoints");
    std::vector<float> m_destValue = std::vector<float>(m_ctrlSlider.size());
};

}  // namespace ozm
