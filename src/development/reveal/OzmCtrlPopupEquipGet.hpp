#pragma once

#include "development/reveal/Reveal.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class OzmCtrlFieldItemEquip;
struct EquipmentLook;

/// Reveals new equipment, and announces each piece in the chat.
class OzmCtrlPopupEquipGet : public Reveal {
public:
    static constexpr eCtrl kId = eCtrl::PopupEquipGet;

    OzmCtrlPopupEquipGet();

    void SetPopup(const CCabinet& piece, bool bSkipEnable);
    void SetPopup(const CCabinetList& pieces) { SetPopupByCombine(pieces, kNoSource); }
    /// `srcItemType` is the eOzmCabinetType of what was combined.
    void SetPopupByCombine(const CCabinetList& pieces, int srcItemType);

private:
    static constexpr int kNoSource = -1;

    Routine BeginEffectScene() override;
    void announce(const EquipmentLook& piece) const;

    Handle<OzmCtrlFieldItemEquip> m_Equip;
    CCabinetList m_cabinetlist;
    int m_srcItemType = kNoSource;
};

}  // namespace ozm
