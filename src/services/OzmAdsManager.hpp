#pragma once

#include <functional>

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// Buys the shop's advert goods once their advert has been watched.
class OzmAdsManager : public Singleton<OzmAdsManager> {
public:
    /// Shows an advert for the item, or buys it at once when adverts may be skipped.
    void RequestRewardAds(int itemID, int count);

    void start() override;

    /// Set by the tutorial.
    std::function<bool()> isBasicTutorialRunning = [] { return false; };

private:
    void HandleUserEarnedReward();
    void RequestReward();

    int m_rewardItemID = 0;
    int m_rewardItemCount = 0;
};

namespace OzmGlobal {

/// Whether the advert goods come without an advert: with the advert pass, or during the basic tutorial.
bool IsAdsPass();

}  // namespace OzmGlobal
}  // namespace ozm
