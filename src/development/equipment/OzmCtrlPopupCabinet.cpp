/*
 * Lets the player choose a cabinet piece for one slot of a card. SetPopup() notes the card and the
 * slot and requests the list, and SetList() opens the popup when it arrives. A click selects a
 * row, OnClickSelect() sends the choice to the server, and OnSuccessEquip() closes the popup.
 */
#include "development/equipment/OzmCtrlPopupCabinet.hpp"

#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"

namespace ozm {
namespace {

constexpr int kEquippedMission = 5014;

}  // namespace

OzmCtrlPopupCabinet::OzmCtrlPopupCabinet() {
    on("OnClickCabinetList", &OzmCtrlPopupCabinet::OnClickCabinetList);
    on("OnClickCabientDesc", &OzmCtrlPopupCabinet::OnClickCabientDesc);
    on("OnClickSelect", &OzmCtrlPopupCabinet::OnClickSelect);
    on("OnChangedUpdate", &OzmCtrlPopupCabinet::OnChangedUpdate);
}

void OzmCtrlPopupCabinet::SetPopup(int playerID, int type) {
    m_iPlayerID = playerID;
    m_iSelectedSlot = type;
    // Lets the next list through although the popup is still hidden. SetList() clears it at once,
    // so a later list counts only while the popup is active.
    m_awaitsList = true;
    OzmWebServer::inst().RequestCabinetList();
}

void OzmCtrlPopupCabinet::SetList(const CCabinetList& pieces) {
    // The cabinet screen's list comes here too when that screen has been left meanwhile.
    if (!std::exchange(m_awaitsList, false) && !isActive()) return;
    // When the rows could be refreshed in place, the popup is neither opened nor filled again.
    if (m_pieces->refreshInPlace(pieces, object())) return;
    open();
    m_pieces->fill(pieces, [this](const EquipmentLook& piece) { return piece.wearType == m_iSelectedSlot; });
    closeIfEmpty();
}

void OzmCtrlPopupCabinet::closeIfEmpty() {
    // Stays disabled until a row is clicked, both after a filling and after a sale.
    m_btnSelect->setEnabled(false);
    if (!m_pieces->rows().empty()) return;
    toast("6");
    OnClickExit();
}

void OzmCtrlPopupCabinet::OnClickCabinetList(int id) {
    m_pieces->select(id);
    m_btnSelect->setEnabled(true);
}

void OzmCtrlPopupCabinet::OnClickCabientDesc(int id) {
    // Asking for a description also selects the row.
    OnClickCabinetList(id);
    m_pieces->describe(id, object());
}

void OzmCtrlPopupCabinet::OnClickSelect() {
    if (m_pieces->selectedId() == PieceList::kNone) return;
    OzmCardManager::inst().m_bChangedJustProperty = true;
    OzmWebServer::inst().RequestWearEquipment(m_iPlayerID, m_pieces->selectedId(), m_iSelectedSlot);
}

void OzmCtrlPopupCabinet::OnChangedUpdate(int change) {
    m_pieces->change(static_cast<eCabinetChange>(change));
    if (change == toInt(eCabinetChange::Sold)) closeIfEmpty();
}

void OzmCtrlPopupCabinet::OnSuccessEquip() {
    OzmCardManager::inst().m_bChangedJustProperty = true;
    OzmWebServer::inst().RequestMissionTutorialClear(kEquippedMission);
    OnClickExit();
}

}  // namespace ozm
