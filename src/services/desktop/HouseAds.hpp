#pragma once

#include "services/phone/MobileAds.hpp"

namespace ozm {

/// Adverts on a desktop: a card for one of the game's invented sponsors, which runs for a few seconds.
class HouseAds : public MobileAds {
public:
    HouseAds();

    std::unique_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;
};

}  // namespace ozm
