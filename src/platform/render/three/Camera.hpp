#pragma once

#include <glm/mat4x4.hpp>

#include "platform/scene/Component.hpp"

namespace ozm::three {

/// Sees what lies along its object's +z. Of the active cameras of a world, the highest priority is shown.
class Camera : public Component {
public:
    int priority = 0;
    bool orthographic = false;
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 60;
    /// Half the height of the picture, in metres.
    float orthographicSize = 5;
    float nearest = 0.5f;
    float farthest = 400;
    /// When set, the camera stays upright and turned to this object, however its own is turned.
    Handle<SceneObject> subject;

    glm::mat4 worldToView() const;
    /// `aspect` is the picture's width over its height.
    glm::mat4 projection(float aspect) const;
    /// x and y from 0 to 1 across a picture that fills the screen, y up; z is the distance ahead.
    Vec3 viewportPoint(Vec3 world) const;
};

}  // namespace ozm::three
