#pragma once

#include "platform/scene/Component.hpp"

namespace ozm {

/// Chooses the log-in buttons of this edition.
class OzmPlatform : public Component {
public:
    void awake() override {
        m_trmNormal->setActive(true);
        m_trmKakao->setActive(false);
    }

private:
    Handle<SceneObject> m_trmNormal = part("normal");
    Handle<SceneObject> m_trmKakao = part("kakao");
};

}  // namespace ozm
