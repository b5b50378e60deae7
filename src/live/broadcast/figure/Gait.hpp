#pragma once

#include "live/broadcast/figure/Pose.hpp"

namespace ozm::figure {

/// Walking and running in any direction. The stride is worked out from the velocity, so that a foot on the
/// ground moves back exactly as fast as the body moves on, and does not skate.
class Gait {
public:
    /// `velocity` is in the figure's own space: x to his right, y ahead.
    explicit Gait(Vec2 velocity);

    /// Strides a second; a stride is a step with each foot.
    float cadence() const { return m_cadence; }
    /// `standing` set in motion. The right foot lands at phase 0 and the left at 0.5.
    Pose pose(const Pose& standing, float phase) const;

private:
    FootPose foot(const FootPose& standing, float phase) const;
    Vec3 hand(Vec3 standing, float swing) const;
    float hipDrop(float phase) const;

    float m_speed;
    Vec3 m_direction;
    /// From 0 to 1: how much he moves at all, runs rather than walks, sprints, and goes forwards.
    float m_moving;
    float m_running;
    float m_sprinting;
    float m_forwards;
    float m_cadence;
    /// The share of a stride that a foot spends on the ground, and how far the body moves meanwhile.
    float m_contact;
    float m_contactLength;
};

}  // namespace ozm::figure
