#include "live/broadcast/cameras/OzmCameraRatio.hpp"

#include "platform/scene/Scene.hpp"

namespace ozm {

void OzmCameraRatio::fit() {
    const float sameWidth = m_defaultSize * kDefaultScreenHeight / scene().screenSize().y;
    const float size = m_defaultSize + std::max(m_defaultSize - sameWidth, 0.0f);
    (m_camera->orthographic ? m_camera->orthographicSize : m_camera->fieldOfView) = size;
}

}  // namespace ozm
