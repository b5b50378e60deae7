/*
 * Buys goods in the shop and compares each purchase with the club's balances, cards and inventory
 * as OzmClubManager holds them. Items are addressed by number, and the same number names the row
 * on the screen. Most purchases open a popup in which btnBuy completes the sale, whereas an advert
 * pays out once it has been watched. The tests also follow the effects outside the shop, in the
 * mail and on Home.
 */
#include "app/home/OzmPanelHome.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Shop : public ClubJourney {
protected:
    void enter() {
        tap("btnShop");
        waitForReplies();
    }

    // Builds the path from the number, so 10001 gives "10001/btnPurchase", and scrolls there first
    // so that the button is in view for the tap.
    void choose(int itemId) {
        const std::string button = std::to_string(itemId) + "/btnPurchase";
        scrollTo(button);
        tap(button);
    }

    static OzmClubManager& club() { return OzmClubManager::inst(); }
};

TEST_F(Shop, PacksAreCheaperInBulkAndEarnAVipLevel) {
    // Brings GP to exactly 500, whatever the club began with, so the sums are fixed. Ten packs
    // stay out of reach even with 100 GP off; three cost 240, which leaves 260 and fills the VIP
    // bar to 240 of 300.
    give(local::kItemGP, 500 - club().GetGP());
    const int cards = club().GetClubPlayerCardCount();
    enter();
    choose(10001);
    tap("×10");
    EXPECT_THAT(textOf("lblContent2"), HasSubstr("-100 GP"));
    EXPECT_FALSE(canTap("btnBuy"));
    tap("×3");
    shot(eCtrl::PopupShopDesc);
    tap("btnBuy");
    for (int card = 0; card < 3; ++card) tap("lblSkip");

    EXPECT_EQ(club().GetGP(), 260);
    EXPECT_EQ(club().GetClubPlayerCardCount(), cards + 3);
    EXPECT_EQ(textOf("lblVIPLevel") + textOf("lblVIPLevelExp"), "VIP Lv.1(240/300)");
    shot(eOzmPanel::Shop);
    tap("btnVIP");
    shot(eCtrl::PopupVIP);
    tap("btnClose");

    open(eOzmPanel::Mail);
    EXPECT_THAT(textOf("mails"), HasSubstr("10 GP | - VIP benefit"));
}

TEST_F(Shop, OnlyAnAdvertThatIsWatchedPaysAndThenItCoolsDown) {
    // Held as a reference, so the last check sees the flag as the panel has it by then.
    const auto& home = OzmPanelManager::GetPanel<OzmPanelHome>();
    EXPECT_TRUE(home.m_bShowADs);
    enter();
    tap("Equipment");
    choose(10005);
    // Closes the advert before its end, so nothing may arrive in the cabinet.
    tap("btnClose");
    wait(6);
    EXPECT_EQ(club().GetClubCabinetCount(), 0);

    choose(10005);
    waitFor("lblSkip", 20);
    tap("lblSkip");
    EXPECT_EQ(club().GetClubCabinetCount(), 1);
    // One of the ten is used up, not two: the advert that was closed early does not count.
    EXPECT_EQ(textOf("10005/lblPrice"), "Advert (9/10)");
    EXPECT_FALSE(canTap("10005/btnPurchase"));
    shot("shop-equipment");

    tap("Specials");
    choose(11000);
    waitFor("Your prize", 20);
    tap("lblSkip");
    EXPECT_FALSE(canTap("11000/btnPurchase"));

    open(eOzmPanel::Home);
    waitForReplies();
    EXPECT_FALSE(home.m_bShowADs) << "Home hears that the advert is cooling down";
}

TEST_F(Shop, TheAdvertPassFreesThePacksAtOnce) {
    give(local::kItemGP, 200);
    enter();
    tap("Specials");
    choose(21000);
    tap("btnBuy");
    waitForReplies();
    // The pass works within the same visit: the row turns from an advert to "Free" with all ten
    // left.
    tap("Equipment");
    EXPECT_EQ(textOf("10005/lblPrice"), "Free (10/10)");
    shot("shop-advert-pass");
}

TEST_F(Shop, EveryOtherKindOfGoodIsBought) {
    give(local::kItemGP, 1000);
    give(local::kItemTP, 20);
    skip(3 * local::kDay);  // to Saturday
    enter();
    tap("Specials");
    EXPECT_TRUE(shows("eventBanner"));
    shot("shop-specials");
    choose(12000);
    tap("btnBuy");
    tap("lblSkip");

    tap("tabs/btnTab4");
    choose(25000);
    tap("btnBuy");
    waitForReplies();
    // This offer can be had once. The purchase brings FreeBuy to 0, after which the popup shows
    // lblDisable and locks btnBuy.
    EXPECT_EQ(club().m_cMyClubInfo.integer(eOzmMSGClubInfo::FreeBuy), 0);
    shot("shop-gp");
    choose(25000);
    EXPECT_TRUE(shows("lblDisable") && !canTap("btnBuy"));
    tap("btnClose");

    const int sp = club().GetSP();
    // Takes the route of the popup for missing SP, which has to open the tab that sells it, or the
    // next choose would not find its row.
    OzmCtrlManager::inst().OnClickGoBuy(PopupHandle::NotEnoughSP);
    choose(30001);
    shot("shop-sp");
    tap("btnBuy");
    EXPECT_EQ(club().GetSP(), sp + 55'000);

    tap("Club items");
    shot("shop-club");
    const int keys = club().GetInvenCount(eOzmInventory::Socket);
    choose(40008);
    tap("btnBuy");
    EXPECT_EQ(club().GetInvenCount(eOzmInventory::Socket), keys + 1);
    const int gp = club().GetGP();
    choose(40007);
    tap("btnBuy");
    EXPECT_EQ(club().GetGP(), gp - 3);
    // Unlike the key above, this item sells once, so its button goes away.
    EXPECT_FALSE(shows("40007/btnPurchase"));

    open(eOzmPanel::Home);
    // Leads from Home straight to the honour tab, with no tap on the shop.
    OzmPanelManager::GetPanel(eOzmPanel::Shop)->SetGuideEnter(OzmGlobal::iShopHonorTab);
    waitFor("Honour points : 0 HP");
    wait(4);
    shot("shop-honour");
}

}  // namespace
}  // namespace ozm
