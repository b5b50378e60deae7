#pragma once

#include "starvane/world/Pitch.hpp"

namespace ozm::starvane {

/// The ball and its physics: flight, bounce, roll, the frame of the goal and the net.
struct Ball {
    Vec pos;
    float y = kBallRadius;
    Vec vel;
    float rise = 0;      ///< upward speed
    bool inNet = false;  ///< it has gone between the posts and under the bar

    /// One tick with nobody touching it.
    void step();
    /// One tick of falling only, for a ball that a player moves along.
    void fall();
    /// The ball as it will be if nobody touches it.
    Ball after(float seconds) const;

    /// Sends it along the ground.
    void roll(Vec target, float speed);
    /// Sends it through the air, to be `height` up when it is over `target`.
    void loft(Vec target, float height, float speed);

    float speed() const { return length(vel); }
    bool airborne() const { return y > kBallRadius || rise > 0; }
};

/// The speed at which a rolled ball must start to have `arrival` left after `way` metres.
float rollSpeed(float way, float arrival);
/// The seconds that a rolled ball needs for `way` metres; many if it stops short.
float rollTime(float way, float speed);
/// The ground speed at which a lofted ball must start to cover `way` metres in `seconds`.
float loftSpeed(float way, float seconds);
float loftTime(float way, float speed);

}  // namespace ozm::starvane
