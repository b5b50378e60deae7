#include "starvane/play/Shape.hpp"

namespace ozm::starvane {
namespace {

constexpr float kSupportBehindBall = 21;
constexpr float kFrontAheadOfBall = 30;
constexpr float kAttackSlide = 0.18f;  // share of the ball's z that the whole side follows
constexpr float kLanesInTheBox = 0.5f;

constexpr float kLineBehindBall = 26;
constexpr float kHighestLine = -19;
constexpr float kEdgeOfBoxLine = -37;
constexpr float kBlockDepth = 30;
constexpr float kDefenceLanes = 0.7f;
constexpr float kDefenceSlide = 0.3f;
constexpr float kCounterOutlet = 4;

}  // namespace

Shape Shape::attacking(Vec ball, float offsideLine) {
    Shape shape;
    shape.m_attacking = true;
    shape.m_ball = ball;
    shape.m_back = std::clamp(ball.x - kSupportBehindBall, -kBoxLine - 3, 8.0f);
    shape.m_front = std::min({std::max(ball.x + kFrontAheadOfBall, 8.0f), offsideLine, kSixYardLine - 2});
    return shape;
}

Shape Shape::defending(Vec ball) {
    constexpr float kGoalSide = 4;
    Shape shape;
    shape.m_ball = ball;
    // The line retreats to the edge of the box, and further only when the ball gets there too.
    const float line = std::clamp(ball.x - kLineBehindBall, kEdgeOfBoxLine, kHighestLine);
    shape.m_back = std::max(std::min(line, ball.x - kGoalSide), -kSixYardLine);
    shape.m_front = std::max(shape.m_back + kBlockDepth, std::min(ball.x, kFinalThird + 8));
    return shape;
}

Vec Shape::placeOf(const Orders& orders, Station station) const {
    const float x = mix(m_back, m_front, station.advance);
    if (!m_attacking) {
        // Nobody pushes up, or drops further, with the ball at his own box.
        const float push = orders.defencePush * ramp(m_ball.x, -kBoxLine, -kFinalThird / 2);
        const float outlet = orders.counters ? kCounterOutlet * square(station.advance) : 0;
        const float lane = station.lane * kDefenceLanes * orders.defenceWidth;
        const float squeeze = mix(0.75f, 1, ramp(x, -kSixYardLine, -kFinalThird));
        return onPitch({x + push + outlet, (lane + m_ball.z * kDefenceSlide) * squeeze}, 2);
    }

    // As the ball nears the byline, midfielders join the attack and the far side closes in on the box.
    const float closing = ramp(m_ball.x, 8, kBoxLine - 4) * ramp(station.advance, 0.25f, 0.5f);
    const bool holdsWidth = orders.onWing && station.lane * m_ball.z > -kTouchline;
    const float lanes = orders.attackWidth * (holdsWidth ? 1 : mix(1, kLanesInTheBox, closing));
    const float joined = mix(x, m_front, closing * (holdsWidth ? 0.7f : 0.4f));
    const float wingPush = orders.onWing ? 5 * (1 - station.advance) : 0;
    return onPitch({joined + wingPush + orders.attackPush,
                    station.lane * lanes + m_ball.z * kAttackSlide * (1 - closing)},
                   2.5f);
}

float paceTo(const Player& player, Vec place) {
    constexpr float kNear = 1;
    constexpr float kFar = 11;
    return mix(kWalk, 0.92f, ramp(distance(player.pos, place), kNear, kFar));
}

}  // namespace ozm::starvane
