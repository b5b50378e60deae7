#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// The <flash> over a card that grows. With `autoPlay` it lights up whenever it is shown.
class OzmRenderTargetEffect : public Component {
public:
    explicit OzmRenderTargetEffect(Attributes& attributes);

    void SetEnable(bool enable);
    /// In screen units.
    void SetPosition(Vec2 point) { m_renderTex.moveTo(point); }
    /// Fades and shrinks the flash by one fixed step at that speed. False once it is gone.
    bool SetEffect(float speed);

    void onEnable() override { SetEnable(m_AutoPlay); }

private:
    Widget& m_renderTex = require<Widget>(object());
    Handle<SceneObject> m_effectPref = part("effect");
    bool m_AutoPlay = false;
};

}  // namespace ozm
