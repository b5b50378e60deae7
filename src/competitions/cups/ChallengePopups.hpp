#pragma once

#include "competitions/seasons/RewardTablesPopup.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Refills a list of OzmCtrlItemRankFriend rows.
void listChallengeRankers(OzmCtrlList& list, const CChallengeRankerList& rankers);

/// The ranking over all groups. It opens with the server's reply.
class OzmCtrlPopupRankInfinity : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupInfinityRank;
    OzmCtrlPopupRankInfinity();

    void SetPopup();
    void OnSetList(const CChallengeRankerList& rankers);

private:
    void OnClickTab(int tab);

    Handle<OzmCtrlList> m_ctrlView = part("rankers");
    Handle<OzmTabRow> m_btnTabs = part("tabs");
    int m_iCurrentMainTab = 0;
};

/// What the ranks of each group earn.
class OzmCtrlPopupRewardInfinity : public RewardTablesPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupInfinityReward;

    /// The group is 0 for a club that has joined none.
    void SetPopup(int joinedGroup);

private:
    std::optional<int> addTitles(OzmCtrlList& titles) override;
    void addRewards(OzmCtrlList& rewards, int index) override;

    int m_iJoinGroup = 0;
};

/// The club's ranks in the season that has ended, and their rewards.
class OzmCtrlPopupInfinityResult : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupInfinityResult;

    void SetPopup(const CChallengeNewSeason& season, int nParam);

private:
    Handle<Label> m_lblSeason = part("lblSeason");
    Handle<Label> m_lblRank = part("lblRank");
    Handle<Label> m_lblResult1 = part("lblResult1");
    Handle<Label> m_lblResult2 = part("lblResult2");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblContent2 = part("lblContent2");
};

}  // namespace ozm
