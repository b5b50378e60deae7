/*
 * Runs the shop screen: it requests the list, builds a row for each good, filters the rows by tab
 * and routes a click on a good to an advert or to the purchase popup. The reply is stored in
 * pieces, with adverts and cool-downs first because the rows are filled from them. Rows are keyed
 * by item id, and the same id links the list, the click and the result of a purchase. Times arrive
 * as seconds left and are kept as points in game time.
 */
#include "club/shop/OzmPanelShop.hpp"

#include <algorithm>

#include "club/shop/OzmCtrlItemShop.hpp"
#include "club/shop/OzmCtrlPopupRewardVIP.hpp"
#include "club/shop/OzmCtrlPopupShopDesc.hpp"
#include "development/reveal/OzmCtrlPopupEventBox.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmAdsManager.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using namespace ShopRules;
using OzmGlobal::iShopHonorTab;

bool isAdvertPack(int itemId) {
    return itemId == kAdvertPlayerPack || itemId == kAdvertKitBag;
}

// A limit of 0 means unlimited. With a limit of 3, counts 0 to 2 may still buy and 3 may not.
bool isWithinLimit(const CShop& good) {
    const int limit = good.integer(eOzmMSGShop::BuyLimitCount);
    return limit == 0 || good.integer(eOzmMSGShop::BuyCount) < limit;
}

}  // namespace

OzmPanelShop::OzmPanelShop() {
    on("OnClickTab", &OzmPanelShop::OnClickTab);
    on("OnClickPurchase", &OzmPanelShop::OnClickPurchase);
    on("OnClickVIP", &OzmPanelShop::OnClickVIP);
}

void OzmPanelShop::SetGuideEnter(int iCategory) {
    // The top bar's buttons lead here from the shop itself too.
    if (isActive()) return m_ctrlViewMainMenu->select(iCategory);
    m_bIsGuide = true;
    m_iCurCategory = iCategory;
    OzmPanelManager::SetCurPanel(kId);
}

void OzmPanelShop::OnUpdatePanel() {
    // The list is requested on the first update after initialisation, while the VIP bar is
    // refreshed on each one.
    if (std::exchange(m_bInit, false)) {
        OzmWebServer::inst().RequestShopList();
        // The guide flag is not cleared here but when the panel is disabled.
        m_ctrlViewMainMenu->select(m_bIsGuide ? m_iCurCategory : 0);
    }
    SetShopVIP(OzmClubManager::inst().m_cMyClubInfo.integer(eOzmMSGClubInfo::VIP));
}

void OzmPanelShop::update() {
    OzmPanel::update();
    if (m_iCurCategory == iShopHonorTab) {
        // Read anew on each update, so spending honour points shows at once while its tab is open.
        const std::string points = OzmGlobal::MakeNumFormat(OzmClubManager::inst().GetHP());
        m_lblHonorPoint->setText(formatText("{1} : {0} HP", points, localText("item", "honerPoint")));
    }
    if (m_fEventEndTime > 0) m_lblEventTime->setText(OzmGlobal::MakeRemainTimeFormat(m_fEventEndTime));
    m_eventBanner->setActive(m_fEventEndTime > 0);
}

void OzmPanelShop::SetShopVIP(int points) {
    const GameTables& tables = OzmDataManager::inst();
    int previous = 0;
    int next = 0;
    // Looks for the two thresholds around the points and needs the list in rising order. With
    // thresholds 100, 300 and 600, 350 points give previous 300 and next 600, so the bar stands at
    // 50/300.
    for (const sDataVIP& vip : tables.GetShopVIPList()) {
        next = vip.iNeedGP;
        if (next >= points) break;
        previous = next;
    }
    m_iShopVIPLevel = OzmGlobal::GetVIPLevel(tables, points);
    m_lblVIPLevel->setText("VIP " + levelText(m_iShopVIPLevel));
    m_lblVIPLevelExp->setText(formatText("({0}/{1})", points, next));
    // Past the last threshold both values are equal, as they are for an empty list; the bar is
    // then full and a division by zero is avoided.
    m_sliderVIP->setValue(
        next > previous ? static_cast<float>(points - previous) / static_cast<float>(next - previous) : 1);
}

void OzmPanelShop::SetADsInfoList(const CAdvertisementList& adverts) {
    // Only the first advert record is used. An empty list falls back to a default record, so its
    // fields are still read without touching a missing element.
    const CAdvertisement slot = adverts.empty() ? CAdvertisement() : adverts.front();
    m_fADCooltime = scene().time() + static_cast<float>(slot.integer(eOzmMSGAdvertisement::CoolTime));
    m_nADPlayCount = slot.integer(eOzmMSGAdvertisement::PlayCount);
    m_nADPlayLimitCount = slot.integer(eOzmMSGAdvertisement::PlayLimitCount);
}

float OzmPanelShop::advertSecondsLeft() const {
    // Held at 0 once the time has passed, so callers can test for more than 0.
    return std::max(0.0f, m_fADCooltime - scene().time());
}

void OzmPanelShop::SetEventCool(int secondsLeft) {
    // 0 doubles as the mark for no event, and update() hides the banner by it.
    m_fEventEndTime = secondsLeft > 0 ? scene().time() + static_cast<float>(secondsLeft) : 0;
}

void OzmPanelShop::SetList(const CShopList& goods) {
    m_cShopList = goods;
    // Rows read the advert times and cool-downs already stored, so those must be set before this
    // call. The tab filter follows because new rows have to be hidden or shown too.
    for (const CShop& good : goods) showGood(good);
    showTab();
}

void OzmPanelShop::showGood(const CShop& good) {
    const sDataItem& item = OzmDataManager::inst().GetItem(good.integer(eOzmMSGShop::ItemID));
    // A good whose item is not in the tables gets no row.
    if (item.iID == 0) return;

    // The advert gift has its cool-down from the advert record; other goods have one only if the
    // cool-down list names them. An entry in that list also replaces the gift's time.
    bool hasCoolDown = item.iID == kAdvertGift;
    float secondsLeft = hasCoolDown ? advertSecondsLeft() : 0;
    int buyCount = 0;
    for (const CShopBuyCool& coolDown : m_cShopBuyCoolList) {
        if (coolDown.integer(eOzmMSGShopBuyCool::BuyItemID) != item.iID) continue;
        hasCoolDown = true;
        secondsLeft = static_cast<float>(coolDown.integer(eOzmMSGShopBuyCool::BuyCool));
        buyCount = coolDown.integer(eOzmMSGShopBuyCool::BuyCount);
    }
    // Reuses the row of that item if there is one, so a repeated list refreshes rows instead of
    // doubling them.
    m_ctrlView->showOrAdd<OzmCtrlItemShop>(item.iID).SetData(
        hasCoolDown, secondsLeft, buyCount, item, good.text(eOzmMSGShop::PayType), isWithinLimit(good));
}

void OzmPanelShop::OnClickTab(int tabIdx) {
    m_iCurCategory = tabIdx;
    showTab();
    // Done after the filter, so that the grid is laid out for the rows now visible.
    OzmGridController::ArrangeGrid(m_ctrlView->grid(), true);
}

void OzmPanelShop::showTab() {
    // Hiding all rows first also covers rows left from an earlier list whose goods are no longer
    // in it.
    m_ctrlView->hideAll();
    for (const CShop& good : m_cShopList) {
        auto* row = m_ctrlView->find<OzmCtrlItemShop>(good.integer(eOzmMSGShop::ItemID));
        // Goods that showGood skipped have no row to switch.
        if (row) row->setActive(row->GetCategory() == m_iCurCategory);
    }
    m_BottomMenu[0]->setActive(m_iCurCategory != iShopHonorTab);
    m_BottomMenu[1]->setActive(m_iCurCategory == iShopHonorTab);
}

void OzmPanelShop::OnClickPurchase(int idx) {
    const CShop* good = m_cShopList.find(eOzmMSGShop::ItemID, idx);
    if (!good) return;

    // Kept because the result of a purchase comes back without the item's id.
    m_nSelectedIndex = idx;
    // Packs go straight to an advert, the gift first passes its own checks, and all other goods
    // open the purchase popup.
    if (isAdvertPack(idx)) {
        OzmAdsManager::inst().RequestRewardAds(idx, 1);
    } else if (idx == kAdvertGift) {
        askForAdvertGift();
    } else {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupShopDesc>().SetPopup(idx, good->text(eOzmMSGShop::PayType), 1,
                                                                 isWithinLimit(*good));
    }
    OzmTutorialManager::inst().AddStep();
}

void OzmPanelShop::askForAdvertGift() {
    if (advertSecondsLeft() > 0) return toast("adsNotReady");
    // A limit of 0 switches this check off; with a limit of 5, the fifth play is the last.
    if (m_nADPlayLimitCount > 0 && m_nADPlayCount >= m_nADPlayLimitCount) return toast("adsLimited");
    OzmAdsManager::inst().RequestRewardAds(kAdvertGift, 1);
}

void OzmPanelShop::OnSuccessBuy(const Bought& bought) {
    presentPurchase(OzmDataManager::inst().GetItem(m_nSelectedIndex), bought);
    // Advert packs are bought without the popup, and their loading display is closed here
    // explicitly.
    if (isAdvertPack(m_nSelectedIndex)) OzmCtrlManager::GetCtrl<OzmCtrlLoading>().LoadingCloseForce();
}

void OzmPanelShop::OnSuccessAdsReward(const CReceiveItemList& items) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupEventBox>().SetPopup(items);
}

void OzmPanelShop::OnClickVIP() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRewardVIP>().SetPopup(m_iShopVIPLevel);
}

}  // namespace ozm
