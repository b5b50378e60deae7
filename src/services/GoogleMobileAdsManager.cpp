/*
 * Loads a rewarded advert, shows it on request and loads the next one when it is closed. The
 * advert's events drive this: the loaded event sets isLoaded, and the closed event calls
 * MakeRewardAds, which clears it again. OzmAdsManager reads that flag and listens to the same
 * advert for the reward.
 */
#include "services/GoogleMobileAdsManager.hpp"

#include "foundation/tables/BuildSettings.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLogTag = "GoogleMobileAdsManager";

}  // namespace

void GoogleMobileAdsManager::awake() {
    using Self = GoogleMobileAdsManager;
    rewardedAd = scene().service<MobileAds>().createRewardedAd(BuildSettings::shared().adUnitId);
    // The handlers are attached before the first load, so that no event of that load can be
    // missed.
    rewardedAd->loaded.attach(std::bind_front(&Self::HandleRewardedAdLoaded, this));
    rewardedAd->failedToLoad.attach(std::bind_front(&Self::HandleRewardedAdFailedToLoad, this));
    rewardedAd->opening.attach(std::bind_front(&Self::HandleRewardedAdOpening, this));
    rewardedAd->failedToShow.attach(std::bind_front(&Self::HandleRewardedAdFailedToShow, this));
    rewardedAd->userEarnedReward.attach(std::bind_front(&Self::HandleUserEarnedReward, this));
    rewardedAd->closed.attach(std::bind_front(&Self::HandleRewardedAdClosed, this));
    MakeRewardAds();
}

void GoogleMobileAdsManager::MakeRewardAds() {
    Utils::Log(kLogTag, "Making a new advert");
    // Cleared before the load begins; clearing it afterwards could wipe out a loaded event that
    // arrives during the call.
    isLoaded = false;
    rewardedAd->load();
}

void GoogleMobileAdsManager::ShowAds() {
    Utils::Log(kLogTag, "An advert is asked for");
    // Asks the advert itself rather than the isLoaded flag, which only follows the events.
    if (!rewardedAd->isLoaded()) return;
    Utils::Log(kLogTag, "Showing the advert");
    rewardedAd->show();
}

void GoogleMobileAdsManager::HandleRewardedAdLoaded() {
    Utils::Log(kLogTag, "Loaded event received");
    isLoaded = true;
}

void GoogleMobileAdsManager::HandleRewardedAdFailedToLoad(const std::string& error) {
    Utils::Log(kLogTag, "FailedToLoad event received with message: " + error);
}

void GoogleMobileAdsManager::HandleRewardedAdOpening() {
    Utils::Log(kLogTag, "Opening event received");
}

void GoogleMobileAdsManager::HandleRewardedAdFailedToShow(const std::string& error) {
    Utils::Log(kLogTag, "FailedToShow event received with message: " + error);
}

// Only logs. The goods are requested by the handler that OzmAdsManager attaches to the same event.
void GoogleMobileAdsManager::HandleUserEarnedReward(const AdReward& reward) {
    Utils::Log(kLogTag, formatText("Rewarded event received for {0} {1}", reward.amount, reward.type));
}

void GoogleMobileAdsManager::HandleRewardedAdClosed() {
    Utils::Log(kLogTag, "Closed event received");
    MakeRewardAds();
}

}  // namespace ozm
