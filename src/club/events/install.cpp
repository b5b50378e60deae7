/*
 * Connects the event popups to the rest of the program: it registers the classes used inside
 * layouts, adds each popup with its layout folder, and tells the server's reply table which method
 * handles which reply. Popups send their own requests, while the replies and the requests that
 * follow them are routed here. Failure rows also restore buttons that a click has disabled.
 */
#include "club/events/install.hpp"

#include "club/events/OzmCtrlInventory.hpp"
#include "club/events/OzmCtrlPopupCoupon.hpp"
#include "club/events/OzmCtrlPopupDailyCheck.hpp"
#include "club/events/OzmCtrlPopupEventBingo.hpp"
#include "club/events/OzmCtrlPopupEventCollect.hpp"
#include "club/profile/OzmPanelClub.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLayouts = "club/events";

void redrawInventory(OzmPanelClub& screen) {
    // A club screen without an inventory inside it is passed over.
    if (auto* inventory = screen.object().getInChildren<OzmCtrlInventory>()) inventory->reserveUpdate();
}

/// The three refusals share one server text, which would not tell a wrong coupon from a used one.
void explainCouponRefusal(OzmCtrlPopupCoupon& popup, const Reply& reply) {
    // Reply code 7 looks for the text "couponRefused7". Codes without a text of their own fall
    // back to the general error text.
    const std::string key = formatText("couponRefused{0}", reply.code());
    popup.ReceiveMessage(OzmDataManager::HasString("event", key) ? localText("event", key)
                                                                 : errorText(reply));
}

void addReplyRows(ReplyRows& replies) {
    using enum eOzmMessage;
    using Collect = OzmCtrlPopupEventCollect;
    // An exchange is listed here and again below: this row redraws the event and the inventory,
    // the next one shows what was received.
    replies.onSuccess(EventItemList, EventItemExchange)
        .toShown(&Collect::SetEventList)
        .toShown(redrawInventory);
    // The reply brings no club record, though an exchange pays into it.
    replies.onSuccess(EventItemExchange)
        .to(&Collect::OnSuccessEventItemExchange)
        .followUp(&OzmWebServer::RequestMyClubInfo)
        .followUp(&OzmWebServer::RequestInventoryItemList, eOzmInventory::All);
    replies.onSuccess(InventoryItemList).toShown(redrawInventory);
    replies.onSuccess(EventItemRankList).to(&OzmCtrlPopupRankEvent::SetPopup);
    // The event is requested again because the reward button depends on the reward field of its
    // record.
    replies.onSuccess(EventItemRankReward)
        .followUp(&OzmWebServer::RequestEventCollectInfo)
        .to(&Collect::OnReciveRankReward);
    // The click has disabled the button. UpdateControl works it out again from the event record,
    // so a reward not yet taken can be claimed once more.
    replies.onFailure(EventItemRankReward).toShown(&Collect::UpdateControl).errorToast();
    replies.onServerFault(EventItemRankReward).toShown(&Collect::UpdateControl);

    replies.onSuccess(BingoInfo).toShown(&OzmCtrlPopupEventBingo::SetPlayerList);
    replies.onFailure(BingoLineComplete).toShown(&OzmCtrlPopupEventBingo::updateClaimButton).errorToast();
    // A server fault needs its own row, or the claim button would stay disabled after one.
    replies.onServerFault(BingoLineComplete).toShown(&OzmCtrlPopupEventBingo::updateClaimButton);

    replies.onSuccess(ReceiveCoupon).to(&OzmCtrlPopupCoupon::OnSuccessConpon);
    replies.onFailure(ReceiveCoupon).to(explainCouponRefusal);
}

}  // namespace

void installEvents() {
    // These are parts placed inside other layouts, unlike the popups below, which are added to the
    // control manager.
    Layouts::current().registerClasses<OzmCtrlInventory, OzmCtrlItemDaily, OzmCtrlItemEventBingoReward>();
    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlPopupEventCollect>(kLayouts);
    controls.add<OzmCtrlPopupRankEvent>(kLayouts);
    controls.add<OzmCtrlPopupEventBingo>(kLayouts);
    controls.add<OzmCtrlPopupCoupon>(kLayouts);
    controls.add<OzmCtrlPopupDailyCheck>(kLayouts);
    addReplyRows(OzmWebServer::inst().replies());
}

}  // namespace ozm
