/*
 * Declares the combine popup, which keeps the id and look of the first piece itself and leaves the
 * choice of the second to its PieceList.
 */
#pragma once

#include "development/equipment/PieceList.hpp"

namespace ozm {

/// Makes one new piece out of two of the same kind and grade.
class OzmCtrlPopupItemCombine : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupItemCombine;

    OzmCtrlPopupItemCombine();

    void SetPopup(const OzmCtrlItemCabinet& first, const CCabinetList& cabinet);

    // Clearing the list also resets selectedId() to kNone.
    void onDisable() override { m_candidates->clear(); }

private:
    void OnClickCabinetList(int id);
    void OnClickApply();
    void OnPopupOK(int handle);
    // Depends on the first piece alone, so it can be shown before a second is picked. SetPopup has
    // to store m_first before it asks.
    int price() const { return OzmGlobal::m_itemCombineSP.at(m_first.grade); }

    Handle<OzmCtrlFieldItemEquip> m_ctrlItem1 = part("item1");
    Handle<OzmCtrlFieldItemEquip> m_ctrlItem2 = part("item2");
    Handle<Label> m_lblResult = part("lblResult");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<Button> m_btnCombine = part("btnCombine");
    Handle<OzmCtrlList> m_results = part("results");
    Handle<PieceList> m_candidates = part("pieces");
    int m_itemID1 = 0;
    EquipmentLook m_first;
};

}  // namespace ozm
