/*
 * Draws one shop row: picture, texts, price and the state of its purchase button. SetData stores
 * the cool-down state first, because both the price text and the countdown routine read it. The
 * routine then takes over the button and its caption while the cool-down runs, and it is started
 * again when the row is enabled.
 */
#include "club/shop/OzmCtrlItemShop.hpp"

#include "club/shop/Purchases.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "server/OzmClubManager.hpp"
#include "services/OzmAdsManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

/// Of a good that has a cool-down.
constexpr int kPurchasesADay = 10;

}  // namespace

void OzmCtrlItemShop::SetData(bool bBuyCool, float fBuyCool, int iBuyCount, const sDataItem& data,
                              const std::string& szKeyPay, bool bEnable) {
    m_bBuyCool = bBuyCool;
    // Seconds left become a point in game time: 30 seconds at time 100 are stored as 130. Zero or
    // less means no waiting.
    m_fBuyCoolTime = fBuyCool > 0 ? scene().time() + fBuyCool : 0;
    m_iBuyCount = iBuyCount;
    // The table's category is one higher than the tab: category 1 belongs to tab 0.
    m_category = data.nShopCategory - 1;

    m_trmAttach->setSprite(OzmDataManager::inst().GetShopItem(data.iID).szPrefab);
    m_lblTitle->setText(localText("item", data.szKeyName));
    m_lblDec1->setText(OzmDataManager::HasString("item", data.szKeyDes1) ? localText("item", data.szKeyDes1)
                                                                         : "");
    showPrice(data, szKeyPay);

    // The daily limit counts only for goods with a cool-down; the rename right is sold out while
    // the club still holds one.
    const bool isSoldOut = isHeldRenameRight(data) || (bBuyCool && iBuyCount >= kPurchasesADay);
    const bool isOffered = bEnable && !isSoldOut;
    m_btnPurchase->setActive(!isSoldOut);
    m_sprActive->setActive(isOffered);
    // A good that cannot be bought reads as purchased even if it is free, since that case is
    // tested first.
    m_lblView->setText(localText("label", !isOffered         ? "purchased"
                                          : data.iPrice == 0 ? "getEnable"
                                                             : "view"));

    // SetData runs again on a row that is already there, so the old countdown is stopped before a
    // second one could write to the same label.
    stopAllRoutines();
    if (bBuyCool) startRoutine(StartCoolTime());
}

void OzmCtrlItemShop::showPrice(const sDataItem& data, const std::string& szKeyPay) {
    const bool costsMoney = szKeyPay != "FREE";
    m_sprPriceIcon->setActive(costsMoney);

    std::string price;
    if (costsMoney) {
        m_sprPriceIcon->setSprite("items/Icon_Item_" + szKeyPay);
        const int renameFlag = OzmClubManager::inst().GetChangeClubNameFlag();
        price = OzmGlobal::MakeNumFormat(ShopRules::totalPrice(data, szKeyPay, 1, renameFlag));
    } else {
        price =
            m_bBuyCool && !OzmGlobal::IsAdsPass() ? localText("label", "Ads") : localText("item", szKeyPay);
    }
    // Shows the purchases that remain, not those made: after 3 the text ends in (7/10).
    m_lblPrice->setText(m_bBuyCool ? formatText("{0} ({1}/10)", price, kPurchasesADay - m_iBuyCount) : price);
}

void OzmCtrlItemShop::onEnable() {
    if (m_bBuyCool) startRoutine(StartCoolTime());
}

Routine OzmCtrlItemShop::StartCoolTime() {
    // With the day's purchases used up there is nothing to wait for, so the button and caption
    // stay as SetData left them.
    if (m_iBuyCount >= kPurchasesADay) co_return;

    m_btnPurchase->setEnabled(false);
    m_sprActive->setActive(false);
    while (m_fBuyCoolTime > 0) {
        m_lblView->setText(OzmGlobal::MakeRemainTimeFormat(m_fBuyCoolTime));
        co_await nextFrame();
    }
    m_btnPurchase->setEnabled(true);
    m_sprActive->setActive(true);
    m_lblView->setText(localText("label", "getEnable"));
}

}  // namespace ozm
