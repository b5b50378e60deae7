/*
 * Connects the equipment screens to the program: it registers their classes and layouts, then ties
 * server replies to the methods that handle them. Successful replies often lead to a further
 * request, so that the club data, cabinet list or aid count on display catches up with the change.
 */
#include "development/equipment/install.hpp"

#include "development/equipment/OzmCtrlPopupCabinet.hpp"
#include "development/equipment/OzmCtrlPopupCabinetSell.hpp"
#include "development/equipment/OzmCtrlPopupEquipUpgrade.hpp"
#include "development/equipment/OzmCtrlPopupItemCombine.hpp"
#include "development/equipment/OzmCtrlPopupItemDesc.hpp"
#include "development/equipment/OzmPanelCabinet.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

// Both the cabinet screen and the cabinet popup live on the same reply. The screen wins if it is
// enabled, and only then are the club's cards replaced as well.
void showCabinet(const CCabinetList& pieces, const CPlayerList& cards) {
    if (OzmPanelCabinet* screen = OzmPanelManager::GetEnablePanel<OzmPanelCabinet>()) {
        OzmClubManager::inst().ReplaceMyPlayerList(cards);
        screen->SetList(pieces);
    } else {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupCabinet>().SetList(pieces);
    }
}

void addReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    using Server = OzmWebServer;

    replies.onSuccess(CabinetList).to(&OzmClubManager::ReplaceMyClub).run(showCabinet);
    replies.onSuccess(WearEquipment)
        .to(&OzmCtrlPopupCabinet::OnSuccessEquip)
        .followUp(&Server::RequestMyClubData);
    replies.onSuccess(CombineEquipment).to(&OzmPanelCabinet::OnSuccessCombine);
    // OnSuccessSell makes the list drop the sold row itself, so the club data is requested here
    // and not the cabinet list.
    replies.onSuccess(SellEquipment)
        .toShown(&OzmCtrlPopupItemDesc::OnSuccessSell)
        .followUp(&Server::RequestMyClubData);
    // For a piece on a card, the detail view's row has already asked for the club data.
    replies.onSuccess(UpgradeEquipment, PlayerUpgradeEquipment)
        .toShown([](OzmCtrlPopupItemDesc& popup, const CCabinet& piece, const Reply& reply) {
            popup.OnSuccessUpgrade(piece, reply.param());
        });
    // For the cabinet screen, OnSuccessUpgrade has flagged the list as changed in its properties,
    // so the list requested here refreshes the rows in place and describes the piece again.
    replies.onSuccess(UpgradeEquipment).followUp(&Server::RequestCabinetList);
    // An upgrade may have used an aid. The inventory reply below then redraws the count in the
    // description popup.
    replies.onSuccess(UpgradeEquipment, PlayerUpgradeEquipment)
        .followUp(&Server::RequestInventoryItemList, eOzmInventory::EquipUgrade);
    replies.onSuccess(InventoryItemList).toShown([](OzmCtrlPopupItemDesc& popup) { popup.UpdateItem(); });
    // A sale by grade is not tied to the one selected row, so the list is fetched anew.
    replies.onSuccess(SellEquipmentGrade)
        .toShown(
            [](OzmCtrlPopupCabinetSell& popup, const Reply& reply) { popup.OnSuccessSell(reply.param()); })
        .followUp(&Server::RequestCabinetList);
}

}  // namespace

void installEquipment() {
    const std::string folder = "development/equipment";
    // PieceList is a part of both the cabinet screen and the combine popup, and its rows are
    // OzmCtrlItemCabinet, so the layouts have to know both classes.
    Layouts::current().registerClasses<PieceList, OzmCtrlItemCabinet>();
    OzmPanelManager::inst().add<OzmPanelCabinet>(folder);
    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlPopupCabinet>(folder);
    controls.add<OzmCtrlPopupCabinetSell>(folder);
    controls.add<OzmCtrlPopupItemDesc>(folder);
    controls.add<OzmCtrlPopupEquipUpgrade>(folder);
    controls.add<OzmCtrlPopupItemCombine>(folder);
    addReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
