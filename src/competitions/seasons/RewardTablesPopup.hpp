#pragma once

#include <optional>
#include <string>

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The title of one league's or one group's reward table. The club's own stands out.
class OzmCtrlItemLeagueList : public OzmCtrl {
public:
    void SetData(const sDataLumenLeague& data, bool bIsMyLumenLeague);
    void SetData_Challenge(const sDataChallengeReward& data, bool bIsMyArea);
    void setBadge(const std::string& sprite) { m_sprBadge->setSprite(sprite); }

private:
    void show(const std::string& title, bool isMine);

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Widget> m_sprCheck = part("sprCheck");
    Handle<Sprite> m_sprBadge = part("sprBadge");
};

/// A <rewardTables> popup: titles on the left, and the chosen title's rewards on the right.
class RewardTablesPopup : public OzmCtrlPopup {
public:
    RewardTablesPopup();

    void UpdateControl() override;
    void OnClickTitle(int index);

protected:
    /// The lists are built in the next frame.
    void openAfresh();
    /// Adds a row for each table, with its index as the id, and yields the one to select.
    virtual std::optional<int> addTitles(OzmCtrlList& titles) = 0;
    virtual void addRewards(OzmCtrlList& rewards, int index) = 0;

private:
    Handle<OzmCtrlList> m_ctrlViewTitle = part("titles");
    Handle<OzmCtrlList> m_ctrlViewReward = part("rewards");
    bool bUpdated = false;
};

}  // namespace ozm
