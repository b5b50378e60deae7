#pragma once

#include <functional>
#include <optional>

#include "live/broadcast/OzmLiveObject.hpp"

namespace ozm {

/// What a name tag is anchored to: its target, or for the top camera a point high over the pitch beside it.
enum class TagPivot { Target, AbovePitch };

/// Keeps its object, which is laid out at the centre of the screen, over a point of the 3D world. The tags'
/// root has it follow, so that the tags are spaced where they are drawn.
class OzmHUDFollowTarget : public OzmLiveObject {
public:
    OzmHUDFollowTarget(OzmLiveState& state, SceneObject& target) : OzmLiveObject(state), m_target(target) {}

    TagPivot m_iType = TagPivot::Target;
    /// Hears when the target comes into the picture or leaves it.
    std::function<void(bool isVisible)> onChange;

    bool isVisible() const { return m_isVisible == true; }
    /// How far the target was in front of the camera when last seen.
    float depth() const { return m_depth; }

    /// Places the object over its target as the current camera sees it.
    void follow();

private:
    Handle<SceneObject> m_target;
    std::optional<bool> m_isVisible;
    float m_depth = 0;
};

}  // namespace ozm
