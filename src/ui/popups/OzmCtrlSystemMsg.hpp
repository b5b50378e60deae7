#pragma once

#include <cstddef>
#include <string>

#include "platform/toolkit/layout/Prefab.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The toasts. Each is read for a second and fades; a burst stacks upwards from above the chat ticker, or
/// from above the text field being typed in where that lies low, and newer toasts make the older ones smaller
/// and fade them faster.
class OzmCtrlSystemMsg : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::SystemMsg;

    void ActiveMessage(const std::string& text);

private:
    Routine floatAway(SceneObject& toast, int number);
    /// The room that the toasts started after this one take under it, with their gaps.
    float heightOfNewer(const SceneObject& toast) const;
    /// The room that the toasts from this one on take, with their gaps.
    float heightFrom(std::size_t first) const;
    /// How far above their place the toasts stand so as to leave the text field that has the focus in sight,
    /// as the chat's line, which a refusal asks the player to correct.
    float clearOfFocus();

    Handle<Prefab> m_toast = part("toast");
    Handle<SceneObject> m_root = part("root");
    /// The number of toasts so far.
    int m_id = 0;
};

}  // namespace ozm
