#pragma once

#include <glm/mat4x4.hpp>

#include "platform/scene/Clock.hpp"
#include "platform/scene/Component.hpp"

namespace ozm::three {

/// How far the clock is from the last fixed step (0) to the next (1).
float stepProgress(const Clock& clock);

/// Fixed steps do not keep time with frames, so what they move would judder. An object with this component
/// is shown between its last two steps. Its own transform is not touched.
class StepSmoother : public Component {
public:
    glm::mat4 shownLocalMatrix() const;

    void onEnable() override;
    void fixedUpdate() override { ++m_newSteps; }
    void update() override;

private:
    struct Place {
        Vec3 position{};
        Vec3 rotation{};
    };

    static Place between(const Place& from, const Place& to, float share);

    Place m_before;
    Place m_latest;
    int m_newSteps = 0;
};

/// Where an object is shown in the world: its transform, smoothed where it or an ancestor asks for it.
glm::mat4 shownMatrix(const SceneObject& object);
Vec3 shownPosition(const SceneObject& object);

}  // namespace ozm::three
