#pragma once

#include "platform/toolkit/widgets/Toggle.hpp"

namespace ozm {

/// A tab that can be locked. Its toggle shows by itself whether it is selected.
class OzmCtrlTabButton : public Component {
public:
    /// A locked tab shows a padlock, greys its title and takes no taps.
    void SetEnable(bool enable);
    bool isEnabled() const { return m_toggle.collider; }
    Toggle& toggle() const { return m_toggle; }

private:
    Toggle& m_toggle = require<Toggle>(object());
    Handle<SceneObject> m_sprLock = part("sprLock");
};

}  // namespace ozm
