/*
 * Switches padlock, title ink and collider together; the collider is also the stored state that
 * isEnabled() reads.
 */
#include "ui/controls/OzmCtrlTabButton.hpp"

#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {
namespace {

constexpr Color kLockedTitle{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void OzmCtrlTabButton::SetEnable(bool enable) {
    m_sprLock->setActive(!enable);
    m_toggle.label().ink = enable ? std::nullopt : std::optional(kLockedTitle);
    m_toggle.collider = enable;
}

}  // namespace ozm
