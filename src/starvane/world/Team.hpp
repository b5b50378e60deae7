#pragma once

#include <array>

#include "starvane/world/Player.hpp"

namespace ozm::starvane {

/// A side's statistics.
struct Tally {
    int goals = 0;
    int shots = 0;
    int shotsOnTarget = 0;
    int fouls = 0;
    int passes = 0;
    int passesCompleted = 0;
    int corners = 0;
    int freeKicks = 0;
    int penalties = 0;
    int tackles = 0;
    int tacklesWon = 0;
    int interceptions = 0;
    int ticksInPossession = 0;
    int miscontrols = 0;  ///< first touches that got away
    int aerialDuels = 0;  ///< high balls that both sides jumped for
    int aerialDuelsWon = 0;
    int catches = 0;         ///< shots that the keeper got his hands to
    int spills = 0;          ///< of those, the ones that he let go back into play
    int crossesClaimed = 0;  ///< by the keeper
};

/// An eleven, with its bench, roles and statistics.
struct Team {
    int index = 0;
    float direction = 1;  ///< the sign of x at the goal that it attacks
    std::array<Player, kStarters> players;
    std::array<Card, kSquadSize - kStarters> bench;
    STRUCT_SET_PIECE roles;
    int keeperSlot = 0;
    float composure = 0;  ///< how well its leaders, and most its captain, keep it in shape, as a skill
    Player* lastToTouch = nullptr;
    Tally tally;

    void field(int teamIndex, const Side& side, float matchLevel);
    void setTactics(const OZM_TACTICS& tactics);
    void swapCards(int slot, int otherSlot);

    /// Converts a point or direction between the world and this side's view, either way.
    Vec view(Vec v) const { return v * direction; }

    Player& keeper() { return players[static_cast<std::size_t>(keeperSlot)]; }
    const Player& keeper() const { return players[static_cast<std::size_t>(keeperSlot)]; }

    /// The outfield starter with this licence number, if there is one.
    Player* holderOf(int licence);

    /// The outfield player for whom `merit` is highest.
    template <typename Merit>
    Player& best(Merit merit) {
        return bestOf(*this, merit);
    }
    template <typename Merit>
    const Player& best(Merit merit) const {
        return bestOf(*this, merit);
    }

    /// The mean of an ability over the outfield players, as a skill.
    float meanSkill(eAbilType ability) const;

    Player& nearestTo(Vec point);
    const Player& nearestTo(Vec point) const;
    /// The distance from a point to the nearest outfield player.
    float gapAt(Vec point) const;

private:
    /// One search for both forms of `best`, so that a const side finds its man the same way.
    template <typename Self, typename Merit>
    static auto& bestOf(Self& team, Merit merit) {
        decltype(&team.players[0]) found = nullptr;
        float most = 0;
        for (auto& player : team.players) {
            if (player.isKeeper) continue;
            const float value = merit(player);
            // Which of them is best follows no pattern, so the choice is made without a branch.
            const bool better = !found || !(value <= most);
            found = better ? &player : found;
            most = better ? value : most;
        }
        return *found;
    }
};

}  // namespace ozm::starvane
