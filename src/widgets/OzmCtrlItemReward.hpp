#pragma once

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// One line of a table of rewards: a rank or a level, and the two things that it earns.
class OzmCtrlItemReward : public OzmCtrl {
public:
    /// An amount of "0" shows as a dash.
    void SetData_League(const std::string& rank, const std::string& gp, const std::string& sp);
    /// These two also need the part "sprReward1".
    void SetData_Challenge(const sDataChallengeReward& table, int band);
    /// Shows the part "sprCheckMark" on the line of the own rank, which is 0 outside this tournament.
    void SetData_Tour(const sDataTournament& line, int ownRank);
    /// This form also needs the parts "lblUsedGP", "sprReward1" and "sprCheckMark".
    void SetData_VIP(const sDataVIP& vip, int clubLevel);

private:
    Handle<Label> m_lblRank = part("lblRank");
    Handle<Label> m_lblReward1 = part("lblReward1");
    Handle<Label> m_lblReward2 = part("lblReward2");
};

}  // namespace ozm
