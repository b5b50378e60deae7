#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ozm {

struct AdReward {
    int amount = 0;
    std::string type;
};

/// The place of one advert at a time: load it, show it, load the next.
class RewardedAd {
public:
    /// Handlers run in the order in which they were attached.
    template <class... Arguments>
    class Event {
    public:
        void attach(std::function<void(Arguments...)> handler) { m_handlers.push_back(std::move(handler)); }
        void raise(Arguments... arguments) const {
            for (const auto& handler : m_handlers) handler(arguments...);
        }

    private:
        std::vector<std::function<void(Arguments...)>> m_handlers;
    };

    virtual ~RewardedAd() = default;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<const std::string&> failedToShow;
    Event<const AdReward&> userEarnedReward;
    Event<> closed;
};

/// The scene service for adverts.
class MobileAds {
public:
    virtual ~MobileAds() = default;

    virtual std::unique_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace ozm
