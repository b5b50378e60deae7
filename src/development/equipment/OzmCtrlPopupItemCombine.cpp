/*
 * Runs the popup that merges two pieces: the first is fixed when it opens, the second is picked
 * from a list of pieces with the same type and grade. Picking one previews what possibleResults
 * allows and enables the combine button. Applying checks the price, asks for confirmation and only
 * then sends both ids to the server; the preview takes no part in the request.
 */
#include "development/equipment/OzmCtrlPopupItemCombine.hpp"

#include "development/Questions.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

std::vector<EquipmentLook> possibleResults(const EquipmentLook& first, const EquipmentLook& second) {
    std::vector<EquipmentLook> results;
    const auto addEverySlot = [&](int type, int grade, int level) {
        for (int slot = 0; slot <= toInt(eOzmWearType::Shoes); ++slot)
            results.push_back({type, slot, EquipmentLook::kUndrawnPosition, grade, level});
    };
    // The lower of the two levels counts, so both pieces must be at the cap to reach higher types.
    // The first type then keeps its level, while each later type up to Rare starts at level 0.
    if (std::min(first.level, second.level) >= OzmGlobal::iMaxEquipLevel) {
        for (int type = first.type; type <= toInt(eOzmCabinetType::Rare); ++type)
            addEverySlot(type, first.grade, type == first.type ? first.level : 0);
    } else {
        addEverySlot(first.type, first.grade, 0);
        // At the top grade there is no next one, so the same grade is all that is offered.
        if (first.grade < OzmGlobal::iMaxEquipGrade) addEverySlot(first.type, first.grade + 1, 0);
    }
    return results;
}

}  // namespace

OzmCtrlPopupItemCombine::OzmCtrlPopupItemCombine() {
    on("OnClickCabinetList", &OzmCtrlPopupItemCombine::OnClickCabinetList);
    on("OnClickApply", &OzmCtrlPopupItemCombine::OnClickApply);
    on("OnPopupOK", &OzmCtrlPopupItemCombine::OnPopupOK);
}

void OzmCtrlPopupItemCombine::SetPopup(const OzmCtrlItemCabinet& first, const CCabinetList& cabinet) {
    m_itemID1 = first.id();
    m_first = first.look();
    open();
    m_ctrlItem1->SetData(m_first);
    m_ctrlItem2->SetData({.grade = 0});
    m_results->DeleteAllItem();
    m_btnCombine->setEnabled(false);
    m_lblResult->setText(localText("itemCombine", "select"));
    m_lblPrice->setText(OzmGlobal::MakeNumFormat(price()));

    // The first piece must not be offered as its own partner.
    CCabinetList others;
    for (const CCabinet& piece : cabinet) {
        if (piece.integer(CCabinet::Column::ID) != m_itemID1) others.push_back(piece);
    }
    m_candidates->fill(others, [this](const EquipmentLook& piece) {
        return piece.type == m_first.type && piece.grade == m_first.grade;
    });
}

void OzmCtrlPopupItemCombine::OnClickCabinetList(int id) {
    const OzmCtrlItemCabinet* second = m_candidates->row(id);
    if (!second) return;
    m_candidates->select(id);
    m_ctrlItem2->SetData(second->look());
    m_results->DeleteAllItem();
    for (int place = 0; const EquipmentLook& result : possibleResults(m_first, second->look()))
        m_results->add<OzmCtrlFieldItemEquip>(place++).SetData(result);
    m_lblResult->setText(localText("itemCombine", "normal1"));
    m_btnCombine->setEnabled(true);
}

void OzmCtrlPopupItemCombine::OnClickApply() {
    if (canPaySP(price())) askToContinue(object());
}

void OzmCtrlPopupItemCombine::OnPopupOK(int handle) {
    if (handle != kContinueHandle) return;
    // The selected id has to be read before OnClickExit, since closing the popup empties the
    // candidates and resets the selection.
    OzmWebServer::inst().RequestCombineEquipment(m_itemID1, m_candidates->selectedId());
    OnClickExit();
}

}  // namespace ozm
