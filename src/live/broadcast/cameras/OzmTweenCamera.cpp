#include "live/broadcast/cameras/OzmTweenCamera.hpp"

#include "platform/base/Enum.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Tweens.hpp"

namespace ozm {

void OzmTweenCamera::StartSelected(eTweenCameraworks index) {
    if (!isSelective() || index == m_prePathIndex) return;
    fly(toInt(index));
    m_prePathIndex = index;
}

void OzmTweenCamera::StopSelected() {
    if (!isSelective() || !m_prePathIndex) return;
    scene().tweens().stop(*actor, kPositionChannel);
    actor->setActive(false);
    m_prePathIndex.reset();
}

void OzmTweenCamera::InitSelected() {
    if (isSelective() && m_prePathIndex != eTweenCameraworks::Init) fly(toInt(eTweenCameraworks::Init));
}

void OzmTweenCamera::fly(std::size_t path) {
    actor->setActive(true);
    moveAlong(path);
}

}  // namespace ozm
