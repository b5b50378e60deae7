/*
 * Declares the match history list and its row; the list creates the rows and hands each one its
 * match.
 */
#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

class OzmCtrlItemLeagueHistory : public OzmCtrl {
public:
    // Derives the result and the points from the two scores in `match`.
    void SetData(const CMatchHistory& match);

private:
    Handle<Label> m_lblTargetName = part("lblTargetName");
    Handle<Label> m_lblScore = part("lblScore");
    Handle<Label> m_lblResult = part("lblResult");
    Handle<Label> m_lblStartTime = part("lblStartTime");
};

/// The club's recent ranking matches.
class OzmCtrlLeaugeHistory : public OzmCtrl {
public:
    // Replaces the rows of an earlier call.
    void SetPopup(const CMatchHistoryList& matches);

private:
    Handle<OzmCtrlList> m_ctrlView = part("matches");
};

}  // namespace ozm
