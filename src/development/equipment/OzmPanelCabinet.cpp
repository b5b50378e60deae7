/*
 * Runs the cabinet screen: it requests the list on opening, shows it by category, and leads from a
 * row to its description, to combining or to selling by grade. A list from the server passes
 * through SetList, which either updates the rows in place after an upgrade or rebuilds them and
 * applies the current tab again. A successful combination leaves the new piece's id behind, so
 * that the list requested next can select it.
 */
#include "development/equipment/OzmPanelCabinet.hpp"

#include "development/equipment/OzmCtrlPopupCabinetSell.hpp"
#include "development/equipment/OzmCtrlPopupItemCombine.hpp"
#include "development/reveal/OzmCtrlPopupEquipGet.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

constexpr float kBuffDelay = 0.5f;

}  // namespace

OzmPanelCabinet::OzmPanelCabinet() {
    m_BGM = eOzmBGM::NONE;
    on("OnClickTab", &OzmPanelCabinet::OnClickTab);
    on("OnClickSelected", &OzmPanelCabinet::OnClickSelected);
    on("OnClickDetail", &OzmPanelCabinet::OnClickDetail);
    on("OnClickCombine", &OzmPanelCabinet::OnClickCombine);
    on("OnClickSellGradeType", &OzmPanelCabinet::OnClickSellGradeType);
    on("OnChangedUpdate", &OzmPanelCabinet::OnChangedUpdate);
}

void OzmPanelCabinet::OnUpdatePanel() {
    // The flag is consumed here, so later calls do nothing until it is set again.
    if (!std::exchange(m_bInit, false)) return;
    m_bUpdate = true;
    m_iCurCategory = kAllCategories;
    InitToggle();
    OzmWebServer::inst().RequestCabinetList();
}

void OzmPanelCabinet::SetList(const CCabinetList& pieces) {
    // After an upgrade the rows are kept, and with them the tab, the scroll position and the
    // selection.
    if (m_pieces->refreshInPlace(pieces, object())) return;
    m_pieces->fill(pieces);
    OnClickTab(m_iCurCategory);
    showCount();
    // Must follow OnClickTab, which clears the selection. The id is used up here, so a later
    // rebuild starts with nothing selected.
    m_pieces->select(std::exchange(m_iCreatedItem, PieceList::kNone));
    if (std::exchange(m_bUpdate, false)) OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::Cabinet);
}

CCabinetList OzmPanelCabinet::pieces() const {
    CCabinetList all;
    for (const OzmCtrlItemCabinet* row : m_pieces->rows()) all.push_back(row->data());
    return all;
}

void OzmPanelCabinet::showCount() {
    m_lblCount->setText(
        formatText("{0}/{1}", pieces().size(), OzmClubManager::inst().GetClubCabinetMaxCount()));
}

void OzmPanelCabinet::OnClickTab(int category) {
    m_iCurCategory = category;
    // Tabs hide rows but do not remove them, so pieces() and the count still cover the whole
    // cabinet.
    for (OzmCtrlItemCabinet* row : m_pieces->rows())
        row->setActive(category == kAllCategories || row->GetCategory() == category);
    m_pieces->select(PieceList::kNone);
    m_pieces->scrollToStart();
}

void OzmPanelCabinet::OnClickCombine(int id) {
    const OzmCtrlItemCabinet* row = m_pieces->row(id);
    if (!row) return;
    m_pieces->select(id);
    // Kept until the reply arrives, because OnSuccessCombine passes the original type to the
    // reveal popup.
    m_tarrgetItemType = row->look().type;
    constexpr auto kEvent = eOzmBuffEventID::EquipCombine;
    if (OzmClubManager::inst().IsEnableBuff(kEvent))
        OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>().SetPopupEventBuff(kEvent, kBuffDelay);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupItemCombine>().SetPopup(*row, pieces());
}

void OzmPanelCabinet::OnSuccessCombine(const CCabinetList& combined) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupEquipGet>().SetPopupByCombine(combined, m_tarrgetItemType);
    // The reply must hold at least one piece, since front() of an empty list is undefined.
    m_iCreatedItem = combined.front().integer(CCabinet::Column::ID);
    OzmWebServer::inst().RequestCabinetList();
}

void OzmPanelCabinet::OnClickSellGradeType() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupCabinetSell>().SetPopup(pieces());
}

void OzmPanelCabinet::OnChangedUpdate(int change) {
    m_pieces->change(static_cast<eCabinetChange>(change));
    // A sale has just removed a row, so the count is read after the change.
    showCount();
}

}  // namespace ozm
