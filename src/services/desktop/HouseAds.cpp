/*
 * Plays a rewarded advert as a card that runs for kAdvertSeconds. Loading marks the advert ready a
 * frame later, and showing it uses up that readiness and hands the advert to the shared player.
 * The player's routine raises opening, then userEarnedReward if the card ran to its end, then
 * closed.
 */
#include "services/desktop/HouseAds.hpp"

#include <cmath>

#include "platform/toolkit/layout/Layouts.hpp"
#include "services/desktop/NextFrame.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr float kAdvertSeconds = 5;

class AdvertCard : public OzmCtrlModal {
public:
    void showPoster(int turn) {
        for (int poster = 0; poster < std::ssize(m_posters); ++poster) {
            // The turn wraps round the posters: with three of them, turn 4 shows poster 1.
            m_posters[poster]->setActive(poster == turn % std::ssize(m_posters));
        }
    }

    void showProgress(float secondsWatched) {
        m_progress->setValue(secondsWatched / kAdvertSeconds);
        // Rounded up, so 4.2 seconds left reads as 5, and the text does not reach 0 while the
        // advert runs.
        m_lblTime->setText(
            localText("advert", "remaining", static_cast<int>(std::ceil(kAdvertSeconds - secondsWatched))));
    }

private:
    std::vector<Handle<SceneObject>> m_posters = parts("poster");
    Handle<ProgressBar> m_progress = part("progress");
    Handle<Label> m_lblTime = part("lblTime");
};

class AdvertPlayer : public Singleton<AdvertPlayer> {
public:
    /// The close button and the back key both end the advert early, by hiding the card.
    Routine play(const RewardedAd* advert) {
        AdvertCard& card =
            require<AdvertCard>(Layouts::current().instantiate("services/AdvertCard", object()));
        card.showPoster(m_turn++);
        card.open();
        advert->opening.raise();

        for (float watched = 0; watched < kAdvertSeconds && card.isActive(); watched += scene().deltaTime()) {
            card.showProgress(watched);
            co_await nextFrame();
        }
        // Taken before the card is closed below: a card that is still active means that the time
        // ran out, not that the player ended it.
        const bool isWatched = card.isActive();
        card.close();
        card.object().destroyNow();

        if (isWatched) advert->userEarnedReward.raise({1, "Reward"});
        advert->closed.raise();
    }

private:
    int m_turn = 0;
};

class HouseAd : public RewardedAd {
public:
    void load() override {
        inNextFrame([this] {
            m_isLoaded = true;
            loaded.raise();
        });
    }

    bool isLoaded() const override { return m_isLoaded; }

    void show() override {
        // The exchange clears the flag as it reads it, so a second show without a new load fails.
        if (!std::exchange(m_isLoaded, false)) return failedToShow.raise("no advert is loaded");
        AdvertPlayer& player = AdvertPlayer::inst();
        // The routine holds a bare pointer to this advert, which must live until closed has been
        // raised.
        player.startRoutine(player.play(this));
    }

private:
    bool m_isLoaded = false;
};

}  // namespace

HouseAds::HouseAds() {
    // The player requires an AdvertCard from the layout, so the class is registered before the
    // first advert is created.
    Layouts::current().registerClasses<AdvertCard>();
}

std::unique_ptr<RewardedAd> HouseAds::createRewardedAd(const std::string&) {
    return std::make_unique<HouseAd>();
}

}  // namespace ozm
