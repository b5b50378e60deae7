/*
 * Declares the collect event's popup and the ranking popup that goes with it. The first keeps only
 * the id of its event and reads the rest from the club's records at each update. The second keeps
 * nothing and is filled from the list passed to SetPopup.
 */
#pragma once

#include "foundation/rules/EventRules.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The collect event: its exchanges, and the rewards of its ranking.
class OzmCtrlPopupEventCollect : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupEventCollect;
    OzmCtrlPopupEventCollect();

    void SetPopup();
    /// Shows the last of the club's events.
    void SetEventList();
    // Refreshes only the held count, the exchanges and the reward button. The title, period and
    // ranking rewards belong to SetEventList.
    void UpdateControl() override;

    void OnSuccessEventItemExchange(const CReceiveItemList& items);
    void OnReciveRankReward();

private:
    void OnClickExchange(eEventExchange kind);
    void OnClickMyRank();
    void OnClickGetReward();
    void showRankRewards();

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblPeriod = part("lblPeriod");
    Handle<Label> m_lblExchangeGP = part("lblExchangeGP");
    Handle<Label> m_lblTest = part("lblHeld");
    // Indexed by the kind of exchange, as are the buttons in m_btnExchange, so both need a part
    // for each price.
    std::vector<Handle<Label>> m_lblCount = parts("lblCount");
    std::vector<Handle<Sprite>> m_sprIcon = parts("sprEventItem");
    std::vector<Handle<Button>> m_btnExchange = parts("btnExchange");
    Handle<Button> m_btnGetReward = part("btnGetReward");
    Handle<OzmCtrlList> m_ctrlView = part("rewards");
    // Set by SetEventList and sent with each request. It stays 0 until an event has been shown.
    int m_iEventID = 0;
};

/// The clubs that have gathered most.
class OzmCtrlPopupRankEvent : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupEventMyRank;

    void SetPopup(const CEventRankerList& rankers);

private:
    Handle<OzmCtrlList> m_ctrlView = part("rankers");
};

}  // namespace ozm
