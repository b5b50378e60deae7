#pragma once

#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The clubs whose chat lines the player has blocked.
class OzmCtrlPopupCutoff : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupCutoff;
    OzmCtrlPopupCutoff();

    void SetPopup();

private:
    void UpdateCutoffList();
    void OnClickCutoffRelease(int key);

    Handle<OzmCtrlList> m_ctrlView = part("blocked");
};

}  // namespace ozm
