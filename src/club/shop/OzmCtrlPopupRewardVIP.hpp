#pragma once

#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// Lists the VIP levels with their benefits, scrolled to the club's own.
class OzmCtrlPopupRewardVIP : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupVIP;

    void SetPopup(int nShopVip);
    void UpdateControl() override;

private:
    Handle<OzmCtrlList> m_ctrlView = part("levels");
    Handle<SceneObject> target;
};

}  // namespace ozm
