#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// A way of putting the ball back into play.
struct SetPiece {
    enum class Kind { KickOff, ThrowIn, GoalKick, Corner, FreeKick, IndirectFreeKick, Penalty, KeepersHands };

    Kind kind = Kind::KickOff;
    int team = 0;
    Vec spot;

    /// A free kick near enough to the goal for a wall and a crowded box.
    bool isDangerousFreeKick(const World& world) const;
};

/// The holder of the fitting role if he is an outfield starter, and otherwise the player best suited.
Player& chooseTaker(World& world, const SetPiece& setPiece);

/// Gives every player his place for the set piece, by his duty or else by the shape of his side.
void assignPlaces(World& world, const SetPiece& setPiece, Player& taker);

}  // namespace ozm::starvane
