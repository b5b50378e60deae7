/*
 * Keeps the rows of a piece list, the single selection and the link to the description popup. A
 * change of properties leaves a one-time flag, which lets the next list update the existing rows
 * instead of rebuilding them; a full fill cancels that flag.
 */
#include "development/equipment/PieceList.hpp"

#include "development/equipment/OzmCtrlPopupItemDesc.hpp"

namespace ozm {

void PieceList::fill(const CCabinetList& pieces, const std::function<bool(const EquipmentLook&)>& accepts) {
    m_bJustPropertyChanged = false;
    m_ctrlView->DeleteAllItem();
    for (const CCabinet& piece : pieces) {
        if (accepts && !accepts(EquipmentLook::of(piece))) continue;
        // The piece's own id becomes the row's id, which is what row(), select() and describe()
        // look up.
        m_ctrlView->add<OzmCtrlItemCabinet>(piece.integer(CCabinet::Column::ID)).SetData(piece);
    }
    select(kNone);
}

bool PieceList::refreshInPlace(const CCabinetList& pieces, SceneObject& owner) {
    if (!std::exchange(m_bJustPropertyChanged, false)) return false;
    for (const CCabinet& piece : pieces) {
        // Pieces without a row, such as those a filter left out, are passed over.
        if (OzmCtrlItemCabinet* shown = row(piece.integer(CCabinet::Column::ID))) shown->SetData(piece);
    }
    describe(m_iSelectedItem, owner);
    return true;
}

void PieceList::change(eCabinetChange what) {
    if (what == eCabinetChange::Properties) {
        m_bJustPropertyChanged = true;
    } else {
        // The sold piece is the selected one, because describe() selects before it opens the
        // popup. The id is needed here, so the selection is reset afterwards.
        m_ctrlView->DeleteItem(m_iSelectedItem);
        select(kNone);
    }
}

void PieceList::select(int id) {
    // An id without a row becomes kNone, so selectedId() does not name a missing piece at this
    // point.
    m_iSelectedItem = row(id) ? id : kNone;
    m_ctrlView->checkbox().Init(m_iSelectedItem);
}

void PieceList::describe(int id, SceneObject& owner) {
    select(id);
    if (const OzmCtrlItemCabinet* selected = row(id))
        OzmCtrlManager::GetCtrl<OzmCtrlPopupItemDesc>().SetPopupByCabinet(owner, *selected);
}

}  // namespace ozm
