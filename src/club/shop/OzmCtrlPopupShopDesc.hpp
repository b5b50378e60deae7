/*
 * Declares the popup for buying a single good. Whoever opens it supplies the item, currency, count
 * and limit flag through SetPopup, and the purchase's result returns through OnSuccessBuy; in
 * between, the popup works from its own four fields.
 */
#pragma once

#include <string>

#include "club/shop/Purchases.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Shows one good with what it would cost the club, and buys it.
class OzmCtrlPopupShopDesc : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupShopDesc;
    OzmCtrlPopupShopDesc();

    /// `bEnable` says whether the good's purchase limit still allows buying.
    void SetPopup(int idx, const std::string& szKeyPay, int nCount, bool bEnable);
    void OnSuccessBuy(const Bought& bought);

private:
    // Redraws everything that depends on the count, so it must follow any change to the fields
    // below.
    void SetPopupData(const sDataItem& good);
    void showPayment(const sDataItem& good, int total);
    void OnClickItemCount(int idx);
    void OnClickBuy();
    const sDataItem& selected() const;

    Handle<SceneObject> m_trmItemCount = part("itemCount");
    // Lies inside m_trmItemCount, so it is hidden together with the other counts for goods not
    // sold in bulk.
    Handle<Toggle> m_firstCount = part("itemCount/btnTab1");
    Handle<Sprite> m_sprGood = part("sprGood");
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblDesc = part("lblDesc");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblContent2 = part("lblContent2");
    Handle<Label> m_lblVIPPoint = part("lblVIPPoint");
    Handle<Label> m_lblDisable = part("lblDisable");
    Handle<Button> m_btnBuy = part("btnBuy");
    // The item's id in the data tables, not a position in the shop's list.
    int m_nSelectedIndex = 0;
    int m_nItemCount = 1;
    std::string m_szKeyPay;
    bool m_bEnable = false;
};

}  // namespace ozm
