/*
 * Holds the purchase steps that the shop panel and the purchase popup share. requestPurchase picks
 * the server request by the kind of good, and presentPurchase shows what came back and asks for
 * the lists that the purchase has made outdated.
 */
#include "club/shop/Purchases.hpp"

#include "development/reveal/OzmCtrlPopupCardGet.hpp"
#include "development/reveal/OzmCtrlPopupEquipGet.hpp"
#include "development/reveal/OzmCtrlPopupEventBox.hpp"
#include "foundation/rules/ItemKinds.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

template <class Popup, class List>
void revealIn(const Bought& bought) {
    // Does nothing if the result holds another type of list, so a mismatch opens no popup.
    if (const List* list = std::get_if<List>(&bought)) OzmCtrlManager::GetCtrl<Popup>().SetPopup(*list);
}

}  // namespace

bool isHeldRenameRight(const sDataItem& good) {
    return good.iType == ItemType::Rename && OzmClubManager::inst().GetChangeClubNameFlag() == 1;
}

void requestPurchase(const sDataItem& good, int count) {
    OzmWebServer& server = OzmWebServer::inst();
    if (isCard(good)) return server.RequestBuyPlayer(good.iID, count);
    if (isEquipment(good)) return server.RequestBuyEquipment(good.iID, count);
    // This request takes no count, so the chosen number has no effect for SP goods.
    if (good.szKeyType == "SP") return server.RequestBuySP(good.iID);
    server.RequestBuyETC(good.iID, count);
}

void presentPurchase(const sDataItem& good, const Bought& bought) {
    // An id of 0 marks an item the tables do not have, so there is nothing to name or refresh.
    if (good.iID == 0) return;

    if (good.szKeyType == "card") {
        revealIn<OzmCtrlPopupCardGet, CPlayerList>(bought);
    } else if (good.szKeyType == "equip") {
        revealIn<OzmCtrlPopupEquipGet, CCabinetList>(bought);
    } else if (good.szKeyType == "TrophyExchange") {
        revealIn<OzmCtrlPopupEventBox, CReceiveItemList>(bought);
    } else {
        // Goods with nothing to reveal are simply named in a toast.
        toast("purchase", localText("item", good.szKeyName));
    }

    OzmWebServer& server = OzmWebServer::inst();
    // The advert pass turns the advert packs free, which their rows show once the list comes again.
    if (good.iDailyLimit > 0 || good.iType == ItemType::Rename || good.iType == ItemType::AdsPass)
        server.RequestShopList();
    // These kinds end up in the inventory, so its list is requested again in full.
    if (good.iType == ItemType::Inventory || good.iType == ItemType::Box || good.iType == ItemType::Bundle)
        server.RequestInventoryItemList(eOzmInventory::All);
}

}  // namespace ozm
