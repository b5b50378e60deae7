/*
 * Plays a flash whose alpha is its clock: SetEnable lights or hides it, and repeated SetEffect
 * calls run it down.
 */
#include "ui/effects/OzmRenderTargetEffect.hpp"

#include <cmath>

#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

constexpr float kFadedScale = 0.5f;
constexpr float kFullScale = 2;

}  // namespace

OzmRenderTargetEffect::OzmRenderTargetEffect(Attributes& attributes) {
    attributes.read("autoPlay", m_AutoPlay);
}

void OzmRenderTargetEffect::SetEnable(bool enable) {
    m_renderTex.setAlpha(enable ? 1 : 0);
    object().scale = Vec3(1);
    m_effectPref->setActive(enable);
}

bool OzmRenderTargetEffect::SetEffect(float speed) {
    m_renderTex.setAlpha(m_renderTex.alpha() - kFixedStep * speed);
    // Alpha 1 gives scale 2, and alpha 0.5 gives 1.25.
    const float scale = std::lerp(kFadedScale, kFullScale, m_renderTex.alpha());
    object().scale = {scale, scale, 1};
    if (m_renderTex.alpha() > 0) return true;
    // This also puts the scale back to 1.
    SetEnable(false);
    return false;
}

}  // namespace ozm
