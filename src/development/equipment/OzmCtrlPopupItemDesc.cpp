/*
 * Shows one piece with its present and next effects, and sends its upgrade, sale or removal on its
 * way. Both entry points record where the piece is, fill the shared parts through SetPopupCommon
 * and open last. Server replies come back through the OnSuccess methods, which tell a cabinet
 * parent what changed so that its list can follow. A worn piece is upgraded through its player and
 * slot, a cabinet piece through its own id.
 */
#include "development/equipment/OzmCtrlPopupItemDesc.hpp"

#include "development/Questions.hpp"
#include "development/equipment/OzmCtrlPopupCabinetSell.hpp"
#include "development/equipment/OzmCtrlPopupEquipUpgrade.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

constexpr int kSellHandle = 1;
constexpr float kBuffDelay = 0.7f;

}  // namespace

OzmCtrlPopupItemDesc::OzmCtrlPopupItemDesc() {
    on("OnClickUpgrade", &OzmCtrlPopupItemDesc::OnClickUpgrade);
    on("OnClickSell", &OzmCtrlPopupItemDesc::OnClickSell);
    on("OnClickDetach", &OzmCtrlPopupItemDesc::OnClickDetach);
}

void OzmCtrlPopupItemDesc::SetPopupByCabinet(SceneObject& parent, const OzmCtrlItemCabinet& row) {
    m_eLoc = eLoc::InCabinet;
    m_parent = parent;
    m_cabinetID = row.id();
    m_piece = row.look();
    m_wearer = {};
    SetPopupCommon();
    openWithoutSocket();
}

void OzmCtrlPopupItemDesc::SetPopupByPlayer(SceneObject& parent, int playerID, int weartype) {
    const CPlayer& card = OzmClubManager::inst().GetPlayerbyPlayerID(playerID);
    m_eLoc = eLoc::InPlayer;
    m_parent = parent;
    m_piece = wornBy(card, weartype);
    m_wearer = OzmCtrlFieldItemEquip::Wearer::of(card, weartype);
    SetPopupCommon();
    openFor(Socket::of(card, eOzmSocketType::Item, weartype));
}

void OzmCtrlPopupItemDesc::SetPopupCommon() {
    EquipmentLook next = m_piece;
    // At the level cap next stays equal to the piece, so both effect labels read the same, the
    // price is 0 and the upgrade button is disabled. Below it the price is looked up by the level
    // to be reached: a piece at level 3 uses entry 4.
    if (isUpgradable()) ++next.level;
    m_ctrlItem->SetData(m_piece, m_wearer);
    m_lblCurEffect->setText(effectsOf(m_piece, m_wearer));
    m_lblNextEffect->setText(effectsOf(next, m_wearer));
    m_lblPrice->setText(OzmGlobal::MakeNumFormat(upgradePrice()));
    UpdateItem();
    m_btnUpgrade->setEnabled(isUpgradable());
    m_btnChange->setActive(m_eLoc == eLoc::InPlayer);
    m_btnSell->setActive(m_eLoc == eLoc::InCabinet);

    constexpr auto kEvent = eOzmBuffEventID::EquipUpgrade;
    // The popup is filled before it opens, so isActive() is still false on a fresh opening. When
    // an open popup is filled again after an upgrade, the buff display is not repeated.
    if (!isActive() && OzmClubManager::inst().IsEnableBuff(kEvent))
        OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>().SetPopupEventBuff(kEvent, kBuffDelay);
}

bool OzmCtrlPopupItemDesc::UpdateItem() {
    const int aids = OzmClubManager::inst().GetInvenCount(eOzmInventory::EquipUgrade);
    m_lblItemCount->setText(OzmGlobal::MakeNumFormat(aids));
    m_trmItem->setActive(aids > 0 && isUpgradable());
    // A toggle left on does not count once the stock is empty.
    return aids > 0 && m_useItem->isOn();
}

void OzmCtrlPopupItemDesc::OnClickUpgrade() {
    if (!canPaySP(upgradePrice())) return;
    OzmWebServer& server = OzmWebServer::inst();
    if (m_eLoc == eLoc::InCabinet) {
        server.RequestUpgradeEquipment(m_cabinetID, UpdateItem());
    } else {
        server.RequestPlayerUpgradeEquipment(m_socket.playerID, m_socket.slot, UpdateItem());
    }
    // Reset after the request has read the toggle, so that the next upgrade uses an aid only if it
    // is switched on again.
    m_useItem->setOn(false);
}

void OzmCtrlPopupItemDesc::OnSuccessUpgrade(const CCabinet& upgraded, int result) {
    // m_piece still holds the look from before the upgrade, which gives the result popup both
    // states. It is replaced when the refreshed list describes the piece again.
    OzmCtrlManager::GetCtrl<OzmCtrlPopupEquipUpgrade>().SetPopup(m_piece, upgraded, result);
    tellList(eCabinetChange::Properties);
    UpdateItem();
}

void OzmCtrlPopupItemDesc::OnClickSell() {
    OzmCtrlManager::ActivePopup(kSellHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "sellItem", OzmGlobal::MakeNumFormat(salePrice())));
}

void OzmCtrlPopupItemDesc::OnPopupOK(int handle) {
    if (handle == kSellHandle) return OzmWebServer::inst().RequestSellEquipment(m_cabinetID);
    // Handles other than the sale belong to questions of the base class.
    SlotDescription::OnPopupOK(handle);
}

void OzmCtrlPopupItemDesc::OnSuccessSell() {
    toastProceeds(m_piece.title(" "), salePrice());
    OnClickExit();
    tellList(eCabinetChange::Sold);
}

void OzmCtrlPopupItemDesc::OnClickDetach() {
    if (m_parent) m_parent->send("OnClickEquipDetach", m_piece.wearType);
    OnClickExit();
}

void OzmCtrlPopupItemDesc::tellList(eCabinetChange change) {
    // A worn piece has no row in a cabinet list, so its parent hears nothing from here.
    if (m_eLoc == eLoc::InCabinet && m_parent) m_parent->send("OnChangedUpdate", toInt(change));
}

}  // namespace ozm
