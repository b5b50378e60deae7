#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "starvane/world/Card.hpp"
#include "starvane/world/Orders.hpp"
#include "starvane/world/Pitch.hpp"

namespace ozm::starvane {

using enum eAbilType;

/// Shares of a player's top speed.
inline constexpr float kWalk = 0.2f;
inline constexpr float kJog = 0.5f;
inline constexpr float kRun = 0.78f;
inline constexpr float kSprint = 1;

/// How long a player goes on facing what he watches before he turns to face where he runs.
enum class Stance {
    Easy,      ///< only while nearly still
    Watchful,  ///< also stepping sideways and backwards
    Square,    ///< always
};

/// A skill as it tells where only a gift or a real weakness counts.
inline float pronounced(float skill) {
    return skill * std::abs(skill);
}

/// Where a player wants to be.
struct Intent {
    Vec target;
    float pace = 0;
    eAIStrategy strategy = eAIStrategy::PosStay;
    Stance stance = Stance::Easy;
    std::optional<Vec> watch;  ///< the ball, if not given
};

/// A kick, header, tackle, dive or the like, as eAnimStateType describes it.
struct Action {
    eAnimStateType type = eAnimStateType::NOTTING;
    float clock = 0;  ///< seconds since contact
    float param1 = 0;
    float param2 = 0;
    std::optional<Vec> lunge;  ///< the velocity that he has thrown himself into
    bool unsettled = false;    ///< its outcome is still to be decided at contact

    bool idle() const { return type == eAnimStateType::NOTTING; }
    /// The moment of contact has come, to the nearest tick.
    bool due() const { return unsettled && clock > -kTick / 2; }
};

/// A dash away from his place in the side's shape.
struct Run {
    Vec target;
    float until = 0;
    eAIStrategy kind = eAIStrategy::OffBall;
};

/// One of the 22 on the pitch: who he is, his body and what is on his mind.
struct Player {
    static constexpr float kStartingRating = 6;

    int team = 0;
    int slot = 0;
    Card card;
    Orders orders;
    bool isKeeper = false;

    Vec pos;
    Vec vel;
    Vec facing{1, 0};
    bool watching = true;  ///< he faces what he watches, not where he runs
    float energy = 1;
    Action action;

    Intent intent;
    Run run;
    Vec roam;   ///< from his place in the shape to the space that he has found
    Vec place;  ///< where he stands for the coming restart
    bool offside = false;
    float lineMisread = 0;  ///< metres by which he thinks the offside line further on than it is
    float rating = kStartingRating;

    // Match times.
    float nextLookAround = 0;
    float nextTouch = 0;
    float nextTackle = 0;
    float offBalanceUntil = 0;
    float lapsedUntil = 0;  ///< he has switched off, and lets his man go

    int number() const { return team * kSquadSize + slot; }
    float skill(eAbilType ability) const { return card.skills[static_cast<std::size_t>(ability)]; }
    /// A factor that is 1 for an ordinary player and changes by up to `weight` with his skill.
    float bySkill(eAbilType ability, float weight) const { return 1 + weight * skill(ability); }
    /// A factor on how often he errs: 1 for an ordinary player, growing ever faster the poorer he is.
    float mistakes(eAbilType ability, float weight) const { return std::exp(-weight * skill(ability)); }
    /// The same for errors that only a player well below the match makes more of: 1 for the rest.
    float failings(eAbilType ability, float weight) const {
        constexpr float kSlack = 0.3f;  // the skill below ordinary that costs nothing yet
        return std::exp(weight * std::max(0.0f, -skill(ability) - kSlack));
    }
    /// Like `bySkill`, but only a gift or a real weakness tells: a player near the level of the match hardly
    /// differs from an ordinary one, and one far from it ever more. It never takes a factor to nothing.
    float byGift(eAbilType ability, float weight) const {
        constexpr float kLeast = 0.2f;
        return std::max(kLeast, 1 + weight * pronounced(skill(ability)));
    }
    /// Like `mistakes`, where only a gift or a real weakness tells as in `byGift`, and never more than three
    /// times an ordinary player's.
    float slips(eAbilType ability, float weight) const {
        constexpr float kMost = 3;
        return std::min(kMost, std::exp(-weight * pronounced(skill(ability))));
    }
    bool lapsed(float now) const { return now < lapsedUntil; }

    float topSpeed() const;
    float acceleration() const;
    /// The highest ball that he can head, or for a keeper catch.
    float highestReach() const;
    /// The seconds that he needs to come within `reach` of a point.
    float timeToReach(Vec point, float reach) const;
    /// A cheaper bound that `timeToReach` never goes below, so that a player who cannot be in time need not
    /// be timed.
    float leastTimeToReach(Vec point, float reach) const;
    /// The turn from where he faces to a point, in degrees.
    float bearing(Vec point) const;

    /// One tick of running, turning and tiring.
    void move(Vec ball, float now);
    /// Stands him somewhere else at once.
    void put(Vec point, Vec watched);
};

}  // namespace ozm::starvane
