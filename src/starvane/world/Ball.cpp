#include "starvane/world/Ball.hpp"

namespace ozm::starvane {
namespace {

constexpr float kGravity = 9.81f;
// Drag is the share of its speed that the ball loses in a second, which keeps the sums for a pass exact.
constexpr float kAirDrag = 0.18f;
constexpr float kGrassDrag = 0.45f;
constexpr float kCreepSpeed = 2.5f;  // below this the grass also grips it
constexpr float kGrip = 0.8f;
constexpr float kBounce = 0.52f;
constexpr float kSkid = 0.76f;  // ground speed kept in a bounce
constexpr float kLeastBounce = 1.0f;
constexpr float kFastestRise = 18;

constexpr float kFrameContact = kBallRadius + 0.06f;  // from the ball's centre to the middle of a post
constexpr float kFrameBounce = 0.65f;
constexpr float kNetBounce = 0.12f;
constexpr float kRunOff = 4;  // from the lines to the boards
constexpr float kBoardHeight = 1;

float travelTime(float way, float speed, float drag) {
    constexpr float kLeastLeft = 0.02f;
    return -std::log(std::max(1 - drag * way / speed, kLeastLeft)) / drag;
}

/// Rebounds from a post or the bar. The offsets lead from its middle to the ball.
void rebound(Ball& ball, float sideways, float upwards) {
    const Vec across{0, sideways / kFrameContact};
    const float up = upwards / kFrameContact;
    const float out = std::sqrt(std::max(0.0f, 1 - square(across.z) - square(up)));
    const Vec normal = across + Vec{-sign(ball.pos.x) * out, 0};
    const float impact = std::min(0.0f, dot(ball.vel, normal) + ball.rise * up);
    ball.vel += normal * (-(1 + kFrameBounce) * impact);
    ball.rise -= (1 + kFrameBounce) * impact * up;
}

/// Settles what happens to a ball that has reached the goal line since `before`.
void meetGoalLine(Ball& ball, const Ball& before) {
    const float share = ramp(kGoalLine, std::abs(before.pos.x), std::abs(ball.pos.x));
    const Vec at = mix(before.pos, ball.pos, share);
    const float y = mix(before.y, ball.y, share);
    const float pastPost = std::abs(at.z) - kPost;
    const float overBar = y - kGoalHeight;

    const bool hitsPost = std::abs(pastPost) < kFrameContact && overBar < 0;
    const bool hitsBar = std::abs(overBar) < kFrameContact && pastPost < 0;
    if (hitsPost) {
        rebound(ball, pastPost * sign(at.z), 0);
    } else if (hitsBar) {
        rebound(ball, 0, overBar);
    }

    if (ball.vel.x * at.x <= 0) {
        ball.pos = {before.pos.x, at.z};
    } else {
        ball.inNet = pastPost < 0 && overBar < 0;
    }
}

/// Keeps a coordinate within a limit that gives way like a net.
void cushion(float& coordinate, float& speed, float limit) {
    if (std::abs(coordinate) <= limit) return;
    coordinate = sign(coordinate) * limit;
    speed = -sign(coordinate) * std::abs(speed) * kNetBounce;
}

void stayInNet(Ball& ball) {
    cushion(ball.pos.x, ball.vel.x, kGoalLine + kGoalDepth - kBallRadius);
    if (ball.vel.x * ball.pos.x < 0) ball.vel = ball.vel * kSkid;
    cushion(ball.pos.z, ball.vel.z, kPost - kBallRadius);
    cushion(ball.y, ball.rise, kGoalHeight - kBallRadius);
}

void stayOutOfNet(Ball& ball, const Ball& before) {
    const float depth = std::abs(ball.pos.x) - kGoalLine;
    if (depth <= 0 || depth > kGoalDepth || std::abs(ball.pos.z) > kPost || ball.y > kGoalHeight) return;
    if (before.y > kGoalHeight) {
        ball.y = before.y;
        ball.rise *= -kNetBounce;
    } else {
        ball.pos = before.pos;
        ball.vel = ball.vel * -kNetBounce;
    }
}

}  // namespace

void Ball::fall() {
    if (!airborne()) return;
    y += (rise - kGravity * kTick / 2) * kTick;
    rise -= kGravity * kTick;
    if (y > kBallRadius) return;

    y = kBallRadius;
    rise = -rise * kBounce;
    if (rise < kLeastBounce) {
        rise = 0;
    } else {
        vel = vel * kSkid;
    }
}

void Ball::step() {
    const Ball before = *this;
    pos += vel * kTick;
    vel = vel * (1 - (airborne() ? kAirDrag : kGrassDrag) * kTick);
    if (!airborne() && dot(vel, vel) < square(kCreepSpeed)) vel = vel - limited(vel, kGrip * kTick);
    fall();

    // Only a ball beyond the goal line is in the net: one played out of the keeper's hands is not.
    if (std::abs(pos.x) < kGoalLine) inNet = false;
    if (std::abs(pos.x) < kGoalLine && std::abs(pos.z) < kTouchline) return;
    if (std::abs(before.pos.x) < kGoalLine && std::abs(pos.x) >= kGoalLine) meetGoalLine(*this, before);
    if (inNet) {
        stayInNet(*this);
    } else {
        stayOutOfNet(*this, before);
    }
    const Vec withinBoards = onPitch(pos, -kRunOff);
    if (squaredDistance(withinBoards, pos) > 0) {
        pos = withinBoards;
        vel = vel * (y < kBoardHeight ? -kNetBounce : 0);  // above the boards hangs a net
    }
}

Ball Ball::after(float seconds) const {
    Ball later = *this;
    for (auto ticks = std::lround(seconds / kTick); ticks > 0; --ticks) later.step();
    return later;
}

void Ball::roll(Vec target, float speed) {
    vel = towards(pos, target) * speed;
    rise = 0;
}

void Ball::loft(Vec target, float height, float speed) {
    const float seconds = std::max(loftTime(distance(pos, target), speed), kTick);
    vel = towards(pos, target) * speed;
    rise = std::clamp((height - y) / seconds + kGravity * seconds / 2, -kFastestRise, kFastestRise);
}

float rollSpeed(float way, float arrival) {
    return arrival + kGrassDrag * way;
}
float rollTime(float way, float speed) {
    return travelTime(way, speed, kGrassDrag);
}
float loftSpeed(float way, float seconds) {
    return kAirDrag * way / (1 - std::exp(-kAirDrag * seconds));
}
float loftTime(float way, float speed) {
    return travelTime(way, speed, kAirDrag);
}

}  // namespace ozm::starvane
