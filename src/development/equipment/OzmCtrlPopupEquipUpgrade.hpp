/*
 * Shows a piece before and after an upgrade, in a scene that SetPopup() starts and that
 * OnClickExit() can close only once the skip label is on.
 */
#pragma once

#include "development/OzmCtrlFieldItemEquip.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/Controls.hpp"
#include "ui/effects/OzmEffectUI.hpp"

namespace ozm {

/// Keeps the player waiting a moment, and then shows whether an upgrade has worked.
class OzmCtrlPopupEquipUpgrade : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupEquipUpgrade;

    OzmCtrlPopupEquipUpgrade();

    /// The result 0 is a success.
    void SetPopup(const EquipmentLook& before, const CCabinet& after, int iUpgradeResult);

    // Switches the background music off, and onDisable() switches it on again.
    void onEnable() override;
    void onDisable() override;

private:
    Routine BeginEffectScene(EquipmentLook piece, bool bSuccess);
    void OnClickExit();

    Handle<OzmCtrlFieldItemEquip> m_Equip = part("equipment");
    // Shown on a success only.
    Handle<SceneObject> m_trmContent = part("glory");
    // Also serves as the flag that OnClickExit() checks.
    Handle<SceneObject> m_trmSkip = part("lblSkip");
    Handle<SceneObject> m_lblResultSuccess = part("lblSuccess");
    Handle<SceneObject> m_lblResultFail = part("lblFail");
    // Its lifeTime decides how long the outcome is held back.
    Handle<OzmEffectUI> effectStart = part("effectStart");
    Handle<OzmEffectUI> effectSuccess = part("effectSuccess");
    Handle<OzmEffectUI> effectFailure = part("effectFailure");
};

}  // namespace ozm
