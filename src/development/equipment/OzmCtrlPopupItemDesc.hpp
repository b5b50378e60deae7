#pragma once

#include "development/equipment/OzmCtrlItemCabinet.hpp"
#include "development/slots/SlotDescription.hpp"

namespace ozm {

/// One piece of equipment, worn or in the cabinet: what it gives, its upgrade, and its sale or removal.
class OzmCtrlPopupItemDesc : public SlotDescription {
public:
    static constexpr eCtrl kId = eCtrl::PopupItemDesc;
    enum class eLoc { InPlayer, InCabinet };

    OzmCtrlPopupItemDesc();

    /// The parent is sent "OnChangedUpdate".
    void SetPopupByCabinet(SceneObject& parent, const OzmCtrlItemCabinet& row);
    /// The parent is sent "OnClickEquipDetach".
    void SetPopupByPlayer(SceneObject& parent, int playerID, int weartype);

    void OnSuccessUpgrade(const CCabinet& upgraded, int result);
    void OnSuccessSell();
    /// Redraws the upgrade aid, and says whether one is to be used.
    bool UpdateItem();

private:
    void SetPopupCommon();
    bool isUpgradable() const { return m_piece.level < OzmGlobal::iMaxEquipLevel; }
    int upgradePrice() const {
        return isUpgradable() ? OzmGlobal::m_cabinetUpgradeSP.at(m_piece.level + 1) : 0;
    }
    int salePrice() const { return OzmGlobal::m_cabinetSellSP.at(m_piece.grade); }
    void tellList(eCabinetChange change);

    void OnClickUpgrade();
    void OnClickSell();
    void OnClickDetach();
    void OnPopupOK(int handle) override;

    Handle<Label> m_lblCurEffect = part("lblCurEffect");
    Handle<Label> m_lblNextEffect = part("lblNextEffect");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<Button> m_btnUpgrade = part("btnUpgrade");
    Handle<SceneObject> m_btnChange = part("btnChange");
    Handle<SceneObject> m_btnSell = part("btnSell");
    Handle<OzmCtrlFieldItemEquip> m_ctrlItem = part("item");
    Handle<SceneObject> m_trmItem = part("aid");
    Handle<Label> m_lblItemCount = part("lblItemCount");
    Handle<Toggle> m_useItem = part("useItem");

    Handle<SceneObject> m_parent;
    eLoc m_eLoc = eLoc::InPlayer;
    EquipmentLook m_piece;
    OzmCtrlFieldItemEquip::Wearer m_wearer;
    int m_cabinetID = 0;
};

}  // namespace ozm
