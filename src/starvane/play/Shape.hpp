#pragma once

#include "starvane/world/World.hpp"

namespace ozm::starvane {

/// A side's formation laid over the pitch, which slides and stretches with the ball. All in the side's own
/// view.
class Shape {
public:
    static Shape attacking(Vec ball, float offsideLine);
    static Shape defending(Vec ball);

    Vec placeOf(const Orders& orders) const { return placeOf(orders, orders.station); }
    Vec placeOf(const Orders& orders, Station station) const;

private:
    bool m_attacking = false;
    Vec m_ball;
    float m_back = 0;
    float m_front = 0;
};

/// The pace at which a player covers the way to his place: the further off, the faster.
float paceTo(const Player& player, Vec place);

}  // namespace ozm::starvane
