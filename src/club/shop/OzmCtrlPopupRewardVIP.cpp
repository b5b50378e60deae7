/*
 * Rebuilds the list of VIP levels each time it is opened and remembers the club's own row, which
 * UpdateControl then uses to position the grid.
 */
#include "club/shop/OzmCtrlPopupRewardVIP.hpp"

#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemReward.hpp"

namespace ozm {

void OzmCtrlPopupRewardVIP::SetPopup(int nShopVip) {
    open();
    m_ctrlView->DeleteAllItem();
    for (int row = 0; const sDataVIP& vip : OzmDataManager::inst().GetShopVIPList())
        m_ctrlView->add<OzmCtrlItemReward>(row++).SetData_VIP(vip, nShopVip);
    // Rows are numbered from 0, so level 3 is row 2.
    target = m_ctrlView->GetListItem(nShopVip - 1);
}

void OzmCtrlPopupRewardVIP::UpdateControl() {
    OzmGridController::ArrangeAndPositioningGrid(*m_ctrlView, target);
}

}  // namespace ozm
