#include "starvane/world/World.hpp"

namespace ozm::starvane {

float World::offsideLine(const Team& attackers) const {
    float last = 0;
    float secondLast = 0;
    for (const Player& defender : team(1 - attackers.index).players) {
        const float x = attackers.view(defender.pos).x;
        secondLast = std::max(secondLast, std::min(last, x));
        last = std::max(last, x);
    }
    return std::max(secondLast, attackers.view(ball.pos).x);
}

float World::pressureOn(const Player& player) const {
    constexpr float kFree = 4.5f;
    constexpr float kTight = 1;
    return ramp(rivalsOf(player).gapAt(player.pos), kFree, kTight);
}

float World::challengeOn(const Player& player) const {
    // Only a gift tells here: a poor one is knocked off the ball in the tackle.
    constexpr float kHoldsOff = 1.2f;
    return pressureOn(player) * std::max(0.0f, 1 - kHoldsOff * std::max(0.0f, player.skill(Phy_Balance)));
}

}  // namespace ozm::starvane
