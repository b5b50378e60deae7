/*
 * Requests the shop's advert goods from the server, either at once or after the player has earned
 * the advert's reward. The chosen item is kept in two members between the request and the reward
 * event, so a later request replaces an earlier one.
 */
#include "services/OzmAdsManager.hpp"

#include "foundation/rules/ShopRules.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "services/GoogleMobileAdsManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

bool OzmGlobal::IsAdsPass() {
    return OzmClubManager::inst().m_cMyClubInfo.integer(eOzmMSGClubInfo::SubscriptionCool) > 0 ||
           OzmAdsManager::inst().isBasicTutorialRunning();
}

// Needs the advert that GoogleMobileAdsManager creates in its awake.
void OzmAdsManager::start() {
    GoogleMobileAdsManager::inst().rewardedAd->userEarnedReward.attach(
        [this](const AdReward&) { HandleUserEarnedReward(); });
}

void OzmAdsManager::RequestRewardAds(int itemID, int count) {
    // Stored before the choice below, because RequestReward takes no arguments and the reward
    // event does not say which item was meant.
    m_rewardItemID = itemID;
    m_rewardItemCount = count;

    GoogleMobileAdsManager& adverts = GoogleMobileAdsManager::inst();
    if (OzmGlobal::IsAdsPass()) {
        RequestReward();
    } else if (adverts.isLoaded) {
        adverts.ShowAds();
    } else {
        toast("failedAds");
    }
}

void OzmAdsManager::HandleUserEarnedReward() {
    Utils::Log(object().name(), "The advert was watched; requesting the reward");
    RequestReward();
}

// An item ID other than these three requests nothing. The gift is asked for by advert type, so its
// count is ignored.
void OzmAdsManager::RequestReward() {
    OzmWebServer& server = OzmWebServer::inst();
    if (m_rewardItemID == ShopRules::kAdvertKitBag)
        server.RequestBuyEquipment(m_rewardItemID, m_rewardItemCount);
    if (m_rewardItemID == ShopRules::kAdvertPlayerPack)
        server.RequestBuyPlayer(m_rewardItemID, m_rewardItemCount);
    if (m_rewardItemID == ShopRules::kAdvertGift) server.RequestAdvertisementReward(ShopRules::kAdvertType);
}

}  // namespace ozm
