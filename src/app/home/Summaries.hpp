#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// What the summaries of the three competitions that are played in seasons have in common.
class SeasonSummary : public OzmCtrl {
protected:
    /// A rank of 0 is none. Between two seasons a marker takes the place of the way in.
    void showStanding(int rank, bool isOff);

private:
    Handle<Label> m_lblRank = part("lblRank");
    Handle<SceneObject> m_newSeason = part("newSeason");
    Handle<SceneObject> m_btnShotcut = part("btnShotcut");
};

// These three also set the club copy's lock of their competition.

class OzmCtrlDisplayTQLeagueInfo : public SeasonSummary {
public:
    void SetData(const CHomeLumenLeagueInfo& info);

private:
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblMatchCount = part("lblMatchCount");
};

class OzmCtrlDisplayWorldRankingInfo : public SeasonSummary {
public:
    void SetData(const CHomeWorldRankingInfo& info);

private:
    Handle<Label> m_lblPoint = part("lblPoint");
    Handle<Label> m_lblMatchCount = part("lblMatchCount");
};

class OzmCtrlDisplayInfinityInfo : public SeasonSummary {
public:
    void SetData(const CHomeChallengeInfo& info);

private:
    Handle<Label> m_lblRecord = part("lblRecord");
    Handle<Label> m_lblRanking = part("lblRanking");
};

/// The state of each of the two tournaments, and its last winner.
class OzmCtrlDisplayTournamentInfo : public OzmCtrl {
public:
    void SetData(const CHomeTournamentInfoList& tournaments);

private:
    std::vector<Handle<Label>> m_lblContent1 = parts("lblState");
    std::vector<Handle<Label>> m_lblContent2 = parts("lblWinner");
};

}  // namespace ozm
