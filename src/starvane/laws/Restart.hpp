#pragma once

#include <optional>

#include "starvane/laws/SetPiece.hpp"

namespace ozm::starvane {

/// A set piece under way: the ball runs dead, is placed, the players take their places, and the taker plays
/// it.
class Restart {
public:
    Restart(World& world, const SetPiece& setPiece);

    /// One tick. True once the ball has been played.
    bool advance(World& world);

private:
    void placeBall(World& world);
    void bringUpLatecomers(World& world) const;
    void takePlaces(World& world) const;
    Kick chooseKick(World& world) const;
    void beginKick(World& world);
    void playBall(World& world);

    SetPiece m_setPiece;
    Player* m_taker;
    float m_placeAt;
    float m_kickAt;
    bool m_placed = false;
    std::optional<Kick> m_kick;
};

}  // namespace ozm::starvane
