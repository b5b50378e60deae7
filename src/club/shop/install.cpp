/*
 * Connects the server's shop replies to the shop panel and its popups. installShop registers the
 * controls and then adds the reply rows, which pass each answer to the panel or to the description
 * popup. Purchase replies also ask for the club data again, and a rewarded advert refetches the
 * shop list as well.
 */
#include "club/shop/install.hpp"

#include "club/shop/OzmCtrlItemShop.hpp"
#include "club/shop/OzmCtrlPopupRewardVIP.hpp"
#include "club/shop/OzmCtrlPopupShopDesc.hpp"
#include "club/shop/OzmPanelShop.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemReward.hpp"

namespace ozm {
namespace {

/// The advert packs are bought without the popup.
template <class List>
void deliverPack(const List& contents) {
    // An enabled popup takes the contents and ends the delivery here, so the panel receives them
    // only when no such popup is enabled.
    if (auto* popup = OzmCtrlManager::GetEnableCtrl<OzmCtrlPopupShopDesc>())
        return popup->OnSuccessBuy(contents);
    OzmPanelManager::GetPanel<OzmPanelShop>().OnSuccessBuy(contents);
}

void addReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    using Popup = OzmCtrlPopupShopDesc;
    replies.onSuccess(ShopList)
        .toShown(&OzmPanelShop::SetADsInfoList)
        .toShown(&OzmPanelShop::SetBuyCool)
        .toShown([](OzmPanelShop& shop, const Reply& reply) { shop.SetEventCool(reply.param()); })
        .toShown(&OzmPanelShop::SetList);

    // This row only adds the shared follow-up. The rows below handle what each message brings.
    replies.onSuccess(BuyPlayerCard, BuyEquipment, BuySP, BuyETC, AdvertisementReward)
        .followUp(&OzmWebServer::RequestMyClubData);
    replies.onSuccess(BuyPlayerCard).run([](const CPlayerList& cards) { deliverPack(cards); });
    replies.onSuccess(BuyEquipment).run([](const CCabinetList& pieces) { deliverPack(pieces); });
    // This purchase passes on no list, so the popup gets an empty value.
    replies.onSuccess(BuySP).to([](Popup& popup) { popup.OnSuccessBuy({}); });
    replies.onSuccess(BuyETC).to(
        [](Popup& popup, const CReceiveItemList& items) { popup.OnSuccessBuy(items); });
    replies.onSuccess(AdvertisementReward)
        .followUp(&OzmWebServer::RequestShopList)
        .toShown(&OzmPanelShop::OnSuccessAdsReward);
}

}  // namespace

void installShop() {
    Layouts::current().registerClasses<OzmCtrlItemReward, OzmCtrlItemShop>();
    OzmPanelManager::inst().add<OzmPanelShop>("club/shop");
    OzmCtrlManager::inst().add<OzmCtrlPopupRewardVIP>("club/shop");
    OzmCtrlManager::inst().add<OzmCtrlPopupShopDesc>("club/shop");
    addReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
