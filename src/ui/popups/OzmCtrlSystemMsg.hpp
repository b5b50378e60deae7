#pragma once

#include <string>

#include "platform/toolkit/layout/Prefab.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The toasts. Each floats for a second and fades; newer ones push older ones down and out faster.
class OzmCtrlSystemMsg : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::SystemMsg;

    void ActiveMessage(const std::string& text);

private:
    Routine floatAway(SceneObject& toast, int number);

    Handle<Prefab> m_toast = part("toast");
    Handle<SceneObject> m_root = part("root");
    /// The number of toasts so far.
    int m_id = 0;
};

}  // namespace ozm
