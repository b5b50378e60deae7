#pragma once

#include <memory>
#include <string>

#include "platform/scene/Singleton.hpp"
#include "services/phone/MobileAds.hpp"

namespace ozm {

/// The bridge to the advert service. It keeps one rewarded advert loaded.
class GoogleMobileAdsManager : public Singleton<GoogleMobileAdsManager> {
public:
    void MakeRewardAds();
    /// Does nothing unless an advert is loaded.
    void ShowAds();

    void awake() override;

    std::unique_ptr<RewardedAd> rewardedAd;
    /// True from the loaded event until the next load begins.
    bool isLoaded = false;

private:
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();
};

}  // namespace ozm
