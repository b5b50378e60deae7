#pragma once

#include <vector>

#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// The element <sparks>: `count` copies of its sprite, which burst from the centre whenever it is shown, fall
/// and fade within `duration` seconds. With `endless` they rise through its rectangle for as long as it
/// shows.
class Sparks : public Sprite {
public:
    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;
    void onEnable() override;

private:
    struct Spark {
        /// Within the unit circle.
        Vec2 heading;
        float size;
        /// From 0 to 1; keeps the sparks out of step with each other.
        float phase;
    };

    Vec2 placeOf(const Spark& spark, float age) const;

    std::vector<Spark> m_sparks;
    double m_startTime = 0;
    int m_count = 20;
    float m_duration = 1;
    bool m_endless = false;
};

}  // namespace ozm
