#pragma once

#include "starvane/world/Player.hpp"

namespace ozm::starvane {

enum class KickKind { Pass, ThroughBall, LongBall, Cross, Shot, Clearance, Deflection };

/// A way of sending the ball somewhere, with foot, head or hands, as the player means it.
struct Kick {
    KickKind kind = KickKind::Deflection;
    Vec target;
    float speed = 0;   ///< over the ground, at the start
    float height = 0;  ///< at the target; 0 for a ball along the ground
    Player* receiver = nullptr;

    bool lofted() const { return height > 0; }
    bool isPass() const { return kind <= KickKind::Cross; }
};

}  // namespace ozm::starvane
