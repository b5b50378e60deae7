/*
 * Counts fixed steps as they run, turns them into a pair of places at the next update, and blends
 * that pair by the clock's progress through the current step. World matrices are multiplied up the
 * chain of parents, so a smoothed parent carries its children with it.
 */
#include "platform/render/three/StepSmoother.hpp"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"

namespace ozm::three {
namespace {

/// What moves further than this in one step has been put down elsewhere.
constexpr float kLongestStep = 4;

}  // namespace

float stepProgress(const Clock& clock) {
    return static_cast<float>(std::fmod(clock.time, kFixedStep) / kFixedStep);
}

StepSmoother::Place StepSmoother::between(const Place& from, const Place& to, float share) {
    // Wraps each angle's difference into -180 to 180: from 350 to 10 gives mod(-160, 360) - 180 =
    // 20, not -340.
    const Vec3 shortestTurn = glm::mod(to.rotation - from.rotation + 180.0f, 360.0f) - 180.0f;
    return {glm::mix(from.position, to.position, share), from.rotation + shortestTurn * share};
}

void StepSmoother::onEnable() {
    // Both places start equal, so an object enabled again does not glide in from an old place.
    m_before = m_latest = {object().position, object().rotation};
    m_newSteps = 0;
}

void StepSmoother::update() {
    if (m_newSteps == 0) return;
    const Place now{object().position, object().rotation};
    const bool jumped = glm::distance(now.position, m_latest.position) > kLongestStep * m_newSteps;
    // Estimates the place one step ago: after 3 steps, 2/3 of the way from the old place to the
    // new.
    m_before = jumped ? now : between(m_latest, now, 1 - 1.0f / m_newSteps);
    m_latest = now;
    m_newSteps = 0;
}

glm::mat4 StepSmoother::shownLocalMatrix() const {
    if (object().position != m_latest.position) return localMatrix(object());  // moved outside the steps
    const Place place = between(m_before, m_latest, stepProgress(scene().clock()));
    return glm::scale(
        glm::translate(glm::mat4(1), place.position) * glm::mat4_cast(toQuaternion(place.rotation)),
        object().scale);
}

glm::mat4 shownMatrix(const SceneObject& object) {
    const auto* smoother = object.get<StepSmoother>();
    const glm::mat4 local = smoother ? smoother->shownLocalMatrix() : localMatrix(object);
    return object.parent() ? shownMatrix(*object.parent()) * local : local;
}

Vec3 shownPosition(const SceneObject& object) {
    return shownMatrix(object)[3];
}

}  // namespace ozm::three
