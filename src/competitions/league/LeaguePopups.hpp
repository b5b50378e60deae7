#pragma once

#include <string>

#include "competitions/seasons/RewardTablesPopup.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The name of a league's sprite.
std::string leagueBadge(int league);

/// What each rank of each league earns.
class OzmCtrlPopupRewardLeague : public RewardTablesPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupTQLeagueReward;

    /// Opens on the club's own league, if it has one.
    void SetPopup(int leagueID);

private:
    std::optional<int> addTitles(OzmCtrlList& titles) override;
    void addRewards(OzmCtrlList& rewards, int index) override;

    int m_myLeagueID = 0;
};

/// The club's final rank, its reward, and the league in which it plays next.
class OzmCtrlPopupTQLeagueResult : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupTQLeagueResult;

    /// Also clears the alarm. Only `nParam` 0 comes with a result.
    void SetPopup(const CLumenLeagueNewSeason& season, int nParam);

private:
    void showReward(int league, int rank);
    void showNextLeague(int league, int move);

    Handle<Label> m_lblSeason = part("lblSeason");
    Handle<Label> m_lblState = part("lblState");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblContent2 = part("lblContent2");
    Handle<Label> m_lblResult = part("lblResult");
    Handle<Sprite> m_sprPicture = part("sprPicture");
};

}  // namespace ozm
