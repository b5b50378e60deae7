#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

struct RankedClub {
    /// 0 for a club that has none yet.
    int rank = 0;
    int id = 0;
    std::string name;
    std::string nation;
    int level = 0;
    int emblem = 0;
    /// What it is ranked by, as it is shown.
    std::string score;
};

/// A <rankedClub>: one line of a ranking of clubs. The own club stands out, and the first three have a cup.
class OzmCtrlItemRankFriend : public OzmCtrl {
public:
    void SetData(const RankedClub& club);
    /// For a row that has the parts "lblGoal" and "lblLost".
    void setGoals(int goals, int conceded);

private:
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Label> m_lblClubName = part("lblClubName");
    Handle<Label> m_lblRank = part("lblRank");
    Handle<Label> m_lblScore = part("lblScore");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Widget> m_sprCheckMark = part("sprCheckMark");
    std::vector<Handle<SceneObject>> m_trmTropy = parts("trophy");
};

}  // namespace ozm
