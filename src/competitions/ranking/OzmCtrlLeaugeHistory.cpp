/*
 * Fills the list of recent ranking matches, one row for each match in the order received. The
 * points gained or lost are not read from the record but worked out from the score.
 */
#include "competitions/ranking/OzmCtrlLeaugeHistory.hpp"

#include "foundation/rules/SeasonRules.hpp"
#include "platform/base/Strings.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

/// "2026-05-17 13:45:09" becomes "05.17 13:45". Any other text stays as it is.
std::string shortTime(const std::string& time) {
    // The third part is "17 13:45:09", so splitting it at the colons leaves day and hour together
    // in the first piece.
    const auto date = split(time, '-');
    if (date.size() < 3) return time;
    const auto clock = split(date[2], ':');
    return clock.size() < 2 ? time : formatText("{0}.{1}:{2}", date[1], clock[0], clock[1]);
}

}  // namespace

void OzmCtrlItemLeagueHistory::SetData(const CMatchHistory& match) {
    using enum eOzmMSGMatchHistory;
    const int goals = match.integer(HomeScore);
    const int conceded = match.integer(AwayScore);
    const int points = rankingPointsFor(goals, conceded);
    // Giving up is recognised by the score alone: no goals, and at least kGoalsOfGivingUp
    // conceded.
    const bool wasGivenUp = goals == 0 && conceded >= kGoalsOfGivingUp;

    m_lblTargetName->setText(match.text(MatchClubName));
    m_lblScore->setText(wasGivenUp ? localText("match", "giveup") : formatText("{0} : {1}", goals, conceded));
    // The arrow carries the sign, so -12 is shown as 12 behind ▼.
    m_lblResult->setText(points > 0 ? formatText("[f13d3d]▲{0}[-]", points)
                                    : formatText("[00c0ff]▼{0}[-]", -points));
    m_lblStartTime->setText(shortTime(match.text(MatchTime)));
}

void OzmCtrlLeaugeHistory::SetPopup(const CMatchHistoryList& matches) {
    m_ctrlView->DeleteAllItem();
    for (int index = 0; const CMatchHistory& match : matches)
        m_ctrlView->add<OzmCtrlItemLeagueHistory>(index++).SetData(match);
}

}  // namespace ozm
