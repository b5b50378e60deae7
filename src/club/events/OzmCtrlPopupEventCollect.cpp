/*
 * Runs the collect event for the last event in the club's list. SetEventList remembers that
 * event's id and draws the parts that stay fixed, then reserves an update, while UpdateControl
 * finds the record again by id and sets the counts and buttons. The clicks only send requests with
 * the id, and their replies return through the public methods. A second popup lists the ranked
 * clubs.
 */
#include "club/events/OzmCtrlPopupEventCollect.hpp"

#include "development/reveal/OzmCtrlPopupEventBox.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemRankFriend.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {

OzmCtrlPopupEventCollect::OzmCtrlPopupEventCollect() {
    on("SetPopup", &OzmCtrlPopupEventCollect::SetPopup);
    on("OnClickExchange", &OzmCtrlPopupEventCollect::OnClickExchange);
    on("OnClickMyRank", &OzmCtrlPopupEventCollect::OnClickMyRank);
    on("OnClickGetReward", &OzmCtrlPopupEventCollect::OnClickGetReward);
}

void OzmCtrlPopupEventCollect::SetPopup() {
    open();
    SetEventList();
}

void OzmCtrlPopupEventCollect::SetEventList() {
    const OzmClubManager& club = OzmClubManager::inst();
    // Without an event the popup keeps its former contents and id.
    if (club.m_listEvent.empty()) return;
    const CEvent& event = club.m_listEvent.back();
    m_iEventID = event.integer(eOzmMSGEvent::EventID);

    // The event's id is also the id of the item collected in it, which supplies the title and the
    // icons.
    const sDataItem& item = OzmDataManager::inst().GetItem(m_iEventID);
    m_lblTitle->setText(localText("item", item.szKeyName));
    for (const Handle<Sprite>& icon : m_sprIcon) icon->setSprite(RewardTile::pictureOf(item));
    // The cooldown counts from the moment the event data was last updated, so 3600 received at
    // scene time 100 ends at 3700. Once that has passed, the label is blank.
    float endTime = club.m_fLastUpdateTimeEventCollect + event.integer(eOzmMSGEvent::EventExchageCool);
    m_lblPeriod->setText(endTime > scene().time() ? OzmGlobal::MakeRemainTimeFormat(endTime) : "");
    m_lblExchangeGP->setText(localText("label", "eventDesc3", formatText("{0} GP", kEventExchangeGP)));
    showRankRewards();
    reserveUpdate();
}

void OzmCtrlPopupEventCollect::showRankRewards() {
    m_ctrlView->DeleteAllItem();
    for (const sDataEvent_Reward& band : OzmDataManager::inst().m_mapEvent) {
        SceneObject& row = m_ctrlView->add(band.iIndex);
        Part(row, "lblRank").as<Label>().setText(band.szRank);
        Part(row, "card").as<RewardTile>().setReward("card", band.szKeyBenefit1, band.iKeyBenefit1);
        RewardTile& money = Part(row, "money").as<RewardTile>();
        // The second benefit is an amount held as text. Text that is not a number gives 0, and an
        // empty text hides the money tile below.
        money.setReward("GP", "", parseInt(band.szKeyBenefit2).value_or(0));
        money.setActive(!band.szKeyBenefit2.empty());
    }
}

void OzmCtrlPopupEventCollect::UpdateControl() {
    using enum eOzmMSGEvent;
    // Searched for by id each time instead of keeping a pointer, since the list can change between
    // updates. If the event has gone, the controls stay as they are.
    const CEvent* event = OzmClubManager::inst().m_listEvent.find(EventID, m_iEventID);
    if (!event) return;

    // The reward can be claimed only after the event has ended, with a rank count above 0 and the
    // reward not yet taken.
    m_btnGetReward->setEnabled(event->as<EventPhase>(EventFlag) == EventPhase::Ended &&
                               event->integer(EventRankCount) > 0 && event->integer(EventReward) == 0);
    m_lblTest->setText(localText("event", "held", event->integer(EventUseCount)));
    for (std::size_t kind = 0; kind < kEventExchangePrice.size(); ++kind) {
        // Whole exchanges only: holding 25 at a price of 10 would allow 2. Each price needs its
        // own label and button at the same index, and no price may be 0.
        const int possible = event->integer(EventUseCount) / kEventExchangePrice[kind];
        m_lblCount[kind]->setText(localText("event", "enableExcahge", possible));
        m_btnExchange[kind]->setEnabled(possible > 0);
    }
}

void OzmCtrlPopupEventCollect::OnClickExchange(eEventExchange kind) {
    OzmWebServer::inst().RequestEventItemExchange(m_iEventID, toInt(kind));
}

void OzmCtrlPopupEventCollect::OnSuccessEventItemExchange(const CReceiveItemList& items) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupEventBox>().SetPopup(items);
}

void OzmCtrlPopupEventCollect::OnClickMyRank() {
    OzmWebServer::inst().RequestEventItemRankList(m_iEventID);
}

void OzmCtrlPopupEventCollect::OnClickGetReward() {
    OzmWebServer::inst().RequestEventItemRankReward(m_iEventID);
    // Blocks a second claim while the request is under way. If it fails, UpdateControl sets the
    // button again from the event record.
    m_btnGetReward->setEnabled(false);
}

void OzmCtrlPopupEventCollect::OnReciveRankReward() {
    toast("receiveMail");
}

// Rows follow the order in which the clubs arrive, and the rank shown is the one in the record,
// not the row's position.
void OzmCtrlPopupRankEvent::SetPopup(const CEventRankerList& rankers) {
    using enum eOzmMSGEventRanker;
    open();
    m_ctrlView->DeleteAllItem();
    for (const CEventRanker& club : rankers) {
        m_ctrlView->add<OzmCtrlItemRankFriend>(club.integer(ClubID))
            .SetData({
                .rank = club.integer(Rank),
                .id = club.integer(ClubID),
                .name = club.text(ClubName),
                .nation = club.text(ClubNation),
                .level = club.integer(ClubLevel),
                .emblem = club.integer(Emblem),
                .score = formatText("{0}P", club.integer(EventCount)),
            });
    }
}

}  // namespace ozm
