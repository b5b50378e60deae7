#pragma once

#include "development/equipment/PieceList.hpp"

namespace ozm {

/// Picks the piece for an empty slot of a card.
class OzmCtrlPopupCabinet : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupCabinet;

    OzmCtrlPopupCabinet();

    /// Asks for the cabinet. The popup shows when that has come.
    void SetPopup(int playerID, int type);
    void SetList(const CCabinetList& pieces);
    void OnSuccessEquip();

    void onDisable() override { m_pieces->clear(); }

private:
    void OnClickCabinetList(int id);
    void OnClickCabientDesc(int id);
    void OnClickSelect();
    void OnChangedUpdate(int change);
    void closeIfEmpty();

    Handle<PieceList> m_pieces = part("pieces");
    Handle<Button> m_btnSelect = part("btnSelect");
    int m_iSelectedSlot = 0;
    int m_iPlayerID = 0;
    bool m_awaitsList = false;
};

}  // namespace ozm
