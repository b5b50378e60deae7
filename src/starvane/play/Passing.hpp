#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// The best kick found so far.
struct Choice {
    Kick kick;
    float worth = -1;

    void consider(const Choice& other) {
        if (other.worth > worth) *this = other;
    }
};

/// Whether the offside law applies to the pass being chosen.
enum class Offside { Applies, Waived };

/// The best ball to feet, into space or over the top; a clearance if there is none.
Choice bestPass(World& world, Player& passer, Offside offside);
/// The best ball into the box; one to the penalty spot, of little worth, if nobody is there.
Choice bestCross(World& world, Player& crosser, Offside offside);
/// The best short ball through the air, for a throw or a header.
Choice bestLob(World& world, Player& player, float range, Offside offside);
/// A ball hit away from the player's own goal.
Kick clearance(World& world, const Player& player, float range);

/// Whether the player is placed to cross.
bool canCross(const World& world, const Player& player);

}  // namespace ozm::starvane
