#pragma once

#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"
#include "ui/effects/OzmEffectUI.hpp"
#include "widgets/OzmCtrlRewardItem.hpp"

namespace ozm {

/// The reward box: a chest that bursts open on one received item.
class OzmCtrlPopupEventBox : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupEventBox3D;
    OzmCtrlPopupEventBox();

    void SetPopup(const CReceiveItem& item);
    /// Shows the first of the items, if there is one.
    void SetPopup(const CReceiveItemList& items);
    void OnClickExit();

    void onEnable() override;
    void onDisable() override;

private:
    Routine BeginEffectScene();

    Handle<SceneObject> m_trmContent = part("revealed");
    Handle<SceneObject> m_trmSkipText = part("lblSkip");
    Handle<OzmCtrlRewardItem> m_ctrlRewardItem = part("reward");
    Handle<OzmEffectUI> effectStart = part("effectStart");
};

}  // namespace ozm
