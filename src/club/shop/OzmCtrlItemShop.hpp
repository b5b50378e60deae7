#pragma once

#include <string>

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// One good of the shop. Its `m_category` is its tab.
class OzmCtrlItemShop : public OzmCtrl {
public:
    void SetData(bool bBuyCool, float fBuyCool, int iBuyCount, const sDataItem& data,
                 const std::string& szKeyPay, bool bEnable);

    void onEnable() override;

private:
    void showPrice(const sDataItem& data, const std::string& szKeyPay);
    Routine StartCoolTime();

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblDec1 = part("lblDesc");
    Handle<Label> m_lblView = part("lblView");
    Handle<Button> m_btnPurchase = part("btnPurchase");
    Handle<SceneObject> m_sprActive = part("sprActive");
    Handle<Sprite> m_trmAttach = part("sprGood");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<Sprite> m_sprPriceIcon = part("sprPriceIcon");
    bool m_bBuyCool = false;
    /// The game time at which the good is for sale again; 0 when it is.
    float m_fBuyCoolTime = 0;
    int m_iBuyCount = 0;
};

}  // namespace ozm
