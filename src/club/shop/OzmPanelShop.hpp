#pragma once

#include <vector>

#include "club/shop/Purchases.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The shop: goods in seven tabs, and the club's VIP level.
class OzmPanelShop : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Shop;
    OzmPanelShop();

    void SetGuideEnter(int iCategory) override;

    // The parts of the shop list's reply, in the order in which they are given.
    void SetADsInfoList(const CAdvertisementList& adverts);
    void SetBuyCool(const CShopBuyCoolList& coolDowns) { m_cShopBuyCoolList = coolDowns; }
    /// Shows the event's banner for that many seconds.
    void SetEventCool(int secondsLeft);
    void SetList(const CShopList& goods);

    /// For a purchase whose popup is not open, such as that of an advert pack.
    void OnSuccessBuy(const Bought& bought);
    void OnSuccessAdsReward(const CReceiveItemList& items);

    void OnUpdatePanel() override;
    void update() override;
    void onDisable() override { m_bIsGuide = false; }

private:
    void OnClickTab(int tabIdx);
    void OnClickPurchase(int idx);
    void OnClickVIP();
    void SetShopVIP(int points);
    void showGood(const CShop& good);
    void showTab();
    void askForAdvertGift();
    float advertSecondsLeft() const;

    Handle<OzmTabRow> m_ctrlViewMainMenu = part("tabs");
    Handle<OzmCtrlList> m_ctrlView = part("goods");
    /// The VIP bar, then the honour bar.
    std::vector<Handle<SceneObject>> m_BottomMenu = parts("bottomMenu");
    Handle<Label> m_lblHonorPoint = part("lblHonorPoint");
    Handle<ProgressBar> m_sliderVIP = part("sliderVIP");
    Handle<Label> m_lblVIPLevel = part("lblVIPLevel");
    Handle<Label> m_lblVIPLevelExp = part("lblVIPLevelExp");
    Handle<SceneObject> m_eventBanner = part("eventBanner");
    Handle<Label> m_lblEventTime = part("lblEventTime");

    CShopList m_cShopList;
    CShopBuyCoolList m_cShopBuyCoolList;
    int m_iShopVIPLevel = 0;
    int m_iCurCategory = 0;
    bool m_bIsGuide = false;
    int m_nSelectedIndex = 0;
    /// The game times at which the event ends and the next advert gift is ready.
    float m_fEventEndTime = 0;
    float m_fADCooltime = 0;
    int m_nADPlayCount = 0;
    int m_nADPlayLimitCount = 0;
};

}  // namespace ozm
