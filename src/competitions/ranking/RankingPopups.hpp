#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// What each final rank of the world ranking earns.
class OzmCtrlPopupRewardRanking : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupLeagueReward;

    void SetPopup() { open(); }
    void UpdateControl() override;

private:
    Handle<OzmCtrlList> m_ctrlView = part("rewards");
};

/// The club's final rank in the world ranking, and its reward.
class OzmCtrlPopupWorldRankingResult : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupLeagueResult;

    /// Also clears the alarm. Only `nParam` 0 comes with a result.
    void SetPopup(const CWorldRankingNewSeason& season, int nParam);

private:
    Handle<Label> m_lblSeason = part("lblSeason");
    Handle<Label> m_lblRank = part("lblRank");
    Handle<Label> m_lblResult = part("lblResult");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblContent2 = part("lblContent2");
};

}  // namespace ozm
