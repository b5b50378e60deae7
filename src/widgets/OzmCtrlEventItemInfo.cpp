/*
 * Fills one row from a collect event, a bingo event or an inventory item, and keeps its time text
 * current. The event setters store an end time and the popup that a click opens, and update()
 * writes the time left from that on every call. SetEventData() and SetInvenData() first let a
 * simpler method set the plain name, then build a longer text around it.
 */
#include "widgets/OzmCtrlEventItemInfo.hpp"

#include "foundation/OzmGlobal.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"
#include "widgets/RewardTile.hpp"
#include "widgets/openPopup.hpp"

namespace ozm {
namespace {

using OzmGlobal::MakeNumFormat;

constexpr int kEventNotBegun = 0;
constexpr int kEventRunning = 1;

}  // namespace

OzmCtrlEventItemInfo::OzmCtrlEventItemInfo() {
    // Optional: a layout without this label leaves the handle empty, and update() then skips the
    // time text.
    if (SceneObject* timeLeft = object().find("lblItemDesc")) m_lblItemDesc = require<Label>(*timeLeft);
    on("OnClickEventDetail", &OzmCtrlEventItemInfo::OnClickEventDetail);
}

void OzmCtrlEventItemInfo::SetEventInfo_Collect(const CEvent& event) {
    using enum eOzmMSGEvent;
    // The event's ID doubles as an item ID, which supplies its picture and name.
    showItem(event.integer(EventID));
    m_popup = eCtrl::PopupEventCollect;
    // The record holds the time that was left at the last update. An update at 100 with 60 left
    // gives an end time of 160.
    m_endTime =
        OzmClubManager::inst().m_fLastUpdateTimeEventCollect + static_cast<float>(event.integer(EventCool));
    // An ended event stays, reading "end", for as long as its ranking reward can be claimed.
    setActive(event.integer(EventFlag) != kEventNotBegun);
}

void OzmCtrlEventItemInfo::SetEventInfo_Bingo(const CBingoInfo& bingo) {
    using enum eOzmMSGBingoInfo;
    m_sprIcon->setSprite("items/iconSet_Bingo");
    m_lblItemName->setTextKey("label/eventBingo");
    m_popup = eCtrl::PopupEventBingo;
    m_endTime =
        OzmClubManager::inst().m_fLastUpdateTimeEventBingo + static_cast<float>(bingo.integer(EventCool));
    // Stricter than for a collect event: a bingo row disappears as soon as the event is not
    // running.
    setActive(bingo.integer(EventFlag) == kEventRunning);
}

void OzmCtrlEventItemInfo::SetEventData(const CEvent& event) {
    using enum eOzmMSGEvent;
    // Must run before the name is extended below. It writes the plain name anew, so repeated calls
    // do not pile up state prefixes.
    SetEventInfo_Collect(event);
    const std::string state =
        localText("eventState", event.integer(EventFlag) == kEventRunning ? "progress" : "end");
    m_lblItemName->setText(formatText("({0}) {1}", state, m_lblItemName->text()));
    label("lblCount").setText(MakeNumFormat(event.integer(EventUseCount)));
    label("lblTotal").setText(MakeNumFormat(event.integer(EventRankCount)) + "P");
    // A collect popup that is already open is asked to refresh along with the row.
    if (OzmCtrl* popup = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupEventCollect)) popup->reserveUpdate();
}

void OzmCtrlEventItemInfo::SetInvenData(int itemID, int count, int maximum) {
    showItem(itemID);
    const std::string& detailKey = OzmDataManager::inst().GetItem(itemID).szKeyDes1;
    if (!detailKey.empty()) {
        // Appends the detail in brackets to the name that showItem() has just set.
        m_lblItemName->setText(formatText("{0}({1})", m_lblItemName->text(), localText("item", detailKey)));
    }
    // A count of 3 with a maximum of 10 reads "3/10", and with a maximum of 0 just "3".
    label("lblCount").setText(MakeNumFormat(count) + (maximum != 0 ? "/" + MakeNumFormat(maximum) : ""));
}

void OzmCtrlEventItemInfo::showItem(int itemID) {
    const sDataItem& item = OzmDataManager::inst().GetItem(itemID);
    m_sprIcon->setSprite(RewardTile::pictureOf(item));
    m_lblItemName->setText(localText("item", item.szKeyName));
}

void OzmCtrlEventItemInfo::OnClickEventDetail() {
    // Holds the popup of the last event setter, or the collect popup if none has run.
    openPopup(m_popup);
}

void OzmCtrlEventItemInfo::update() {
    OzmCtrl::update();
    if (!m_lblItemDesc) return;
    m_lblItemDesc->setText(m_endTime > 0 ? OzmGlobal::MakeRemainTimeFormat(m_endTime)
                                         : localText("eventState", "end"));
}

}  // namespace ozm
