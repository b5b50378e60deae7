/*
 * Turns a velocity into a repeating stride and lays it over a standing pose. The constructor
 * settles the blend weights, the cadence and the ground contact once, and `pose` then works out
 * feet, hands and hips for a phase from those values alone. It keeps no clock, so the caller has
 * to advance the phase by `cadence` a second for the feet to hold the ground.
 */
#include "live/broadcast/figure/Gait.hpp"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace ozm::figure {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLegLength = 0.84f;
constexpr float kWalkingContact = 0.6f;
constexpr float kLongestContact = 0.78f;
constexpr float kLongestSideContact = 0.5f;
/// A foot lands a little ahead of the hips and leaves further behind them.
constexpr float kLandingShare = 0.42f;

}  // namespace

Gait::Gait(Vec2 velocity)
    : m_speed(glm::length(velocity)),
      m_direction(m_speed > 0 ? Vec3{velocity.x, 0, velocity.y} / m_speed : Vec3{0, 0, 1}),
      m_moving(ramp(m_speed, 0.02f, 0.6f)),
      m_running(ramp(m_speed, 1.5f, 2.8f)),
      m_sprinting(ramp(m_speed, 3, 8)),
      m_forwards(ramp(m_direction.z, 0, 0.8f)) {
    // Steps sideways or backwards are quicker and shorter, by up to 35 percent in cadence.
    const float shortSteps = 1 + 0.35f * (1 - m_forwards);
    m_cadence = (0.85f + 0.105f * m_speed + 0.14f * m_running) * shortSteps;
    const float longest = glm::mix(kLongestSideContact, kLongestContact, m_forwards);
    // A slow walker keeps a foot down for 0.6 of the stride; beyond that the reach of the leg sets
    // the limit. At 4 straight ahead the cadence is 0.85 + 0.42 + 0.14 = 1.41, and 4 * 0.6 / 1.41
    // = 1.70 is cut to 0.78, so the contact falls to 0.78 * 1.41 / 4 = 0.275.
    m_contactLength = std::min(longest, m_speed * kWalkingContact / m_cadence);
    // Standing still would divide by zero, so it takes the walking share. The result is never
    // above 0.6, which keeps `1 - m_contact` in `foot` well away from zero.
    m_contact = m_speed > 0 ? m_contactLength * m_cadence / m_speed : kWalkingContact;
}

FootPose Gait::foot(const FootPose& standing, float phase) const {
    const float landing = m_contactLength * kLandingShare;
    const float leaving = landing - m_contactLength;
    const float push = m_moving * m_forwards;
    float along = 0;
    float lift = 0;
    float pitch = 0;
    if (phase < m_contact) {
        const float t = phase / m_contact;
        along = glm::mix(landing, leaving, t);
        lift = 0.08f * push * ramp(t, 0.55f, 1);  // the heel comes up
        pitch = 36 * push * ramp(t, 0.55f, 1);
    } else {
        // The heel flies up behind, then the knee drives through and the foot reaches out before it lands.
        const float t = (phase - m_contact) / (1 - m_contact);
        const float overshoot = (0.5f + 1.3f * m_running + 1.5f * m_sprinting) * push;
        const float height =
            0.07f * m_moving + (0.2f * m_running + 0.26f * m_sprinting) * (0.25f + 0.75f * push);
        // The overshoot term is zero at both ends and halfway. It holds the foot back in the first
        // half and pushes it ahead in the second, and still meets the ground phase at `leaving`
        // and `landing`.
        along = glm::mix(leaving, landing, ramp(t, 0, 1)) - overshoot * t * (1 - t) * (1 - 2 * t);
        // The last term starts from the 0.08 that the heel had reached on the ground, so the foot
        // does not drop as it leaves. The power moves the peak forward to about 0.4 of the swing.
        lift = height * std::sin(kPi * std::pow(t, 0.75f)) + 0.08f * push * ramp(t, 0.4f, 0);
        pitch = push * (36 * ramp(t, 0.9f, 0.2f) + 65 * m_running * std::sin(kPi * ramp(t, -0.1f, 0.75f)));
    }
    Vec3 under = standing.ankle;
    // Running ahead brings the feet closer together, to 0.6 of their standing distance, while
    // moving sideways spreads them to 1.5 so that they do not cross.
    under.x *= 1 - 0.4f * push + 0.5f * m_moving * std::abs(m_direction.x);
    under.z *= 1 - m_moving;
    return {under + m_direction * along + Vec3{0, lift, 0}, pitch, standing.splay * (1 - 0.6f * push)};
}

Vec3 Gait::hand(Vec3 standing, float swing) const {
    swing *= 0.35f + 0.65f * m_forwards;
    const float pump = 1 + 0.55f * m_sprinting;
    const Vec3 walking = standing + Vec3{0, 0.02f, 0.17f * swing} * m_moving;
    const Vec3 running{0.05f - 0.07f * swing, -0.33f + (0.07f * swing + 0.04f * swing * swing) * pump,
                       0.11f + 0.19f * swing * pump};
    return glm::mix(walking, running, m_running);
}

float Gait::hipDrop(float phase) const {
    // A walker is highest as he passes over his foot, and a runner lowest.
    const float overFoot = std::cos(4 * kPi * (phase - m_contact / 2));
    const float walking = 0.055f * m_contactLength * (1 - 0.7f * overFoot);
    return glm::mix(walking, 0.052f + 0.026f * overFoot, m_running);
}

Pose Gait::pose(const Pose& standing, float phase) const {
    // 1 when the right leg is furthest ahead.
    const float swing = std::cos(2 * kPi * (phase + 0.04f + 0.1f * m_running));
    const float lean =
        m_direction.z * (2 * m_moving + 6 * m_running + 8 * m_sprinting) * (0.3f + 0.7f * m_forwards);
    const float twist = swing * m_forwards * (4 * m_moving + 5 * m_running);

    Pose pose = standing;
    // He runs low enough for his foot to reach the ground where it lands.
    const float landing = m_contactLength * kLandingShare + 0.1f * std::abs(m_direction.x) * m_moving;
    const float highest = kAnkleHeight + std::sqrt(kLegLength * kLegLength - landing * landing) + hipDrop(0);
    // At phase 0 the two drops cancel, which leaves the hips exactly one leg's length from the
    // landing foot. For a contact length of 0.78 straight ahead, the foot lands 0.328 ahead and
    // the hips are 0.774 above the ankle.
    pose.hips.y = std::min(pose.hips.y, highest) - hipDrop(phase);
    pose.pelvisTurn += Vec3{lean * 0.7f, -twist, -5 * m_direction.x * m_running};
    pose.chestTurn += Vec3{lean * 0.4f, twist * 2.3f, 0};
    // The shares of the twist, -1, 2.3 and -1.3, add up to 0, so the head stays ahead while hips
    // and shoulders turn against each other.
    pose.headTurn += Vec3{-lean * 0.8f, -twist * 1.3f, 0};
    pose.rightFoot = foot(standing.rightFoot, glm::fract(phase));
    pose.leftFoot = foot(standing.leftFoot, glm::fract(phase + 0.5f));
    // Each arm swings against the leg on its own side.
    pose.rightHand = hand(standing.rightHand, -swing);
    pose.leftHand = hand(standing.leftHand, swing);
    return pose;
}

}  // namespace ozm::figure
