#pragma once

#include "platform/render/three/Camera.hpp"

namespace ozm {

/// Widens the view of the camera on its object for a screen that is narrower than 16:9.
class OzmCameraRatio : public Component {
public:
    /// The field of view, or the orthographic size, on a 16:9 screen.
    explicit OzmCameraRatio(float defaultSize) : m_defaultSize(defaultSize) {}

    void onEnable() override { fit(); }
    /// The window may be resized at any time.
    void lateUpdate() override { fit(); }

private:
    void fit();

    Handle<three::Camera> m_camera = object().get<three::Camera>();
    float m_defaultSize;
};

}  // namespace ozm
