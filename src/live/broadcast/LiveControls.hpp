#pragma once

#include <functional>

#include "foundation/rules/Enums.hpp"
#include "live/broadcast/LiveAudio.hpp"
#include "platform/scene/Handle.hpp"

namespace ozm {

class OzmLiveMinimap;

/// What the broadcast needs of whoever runs the match. The camera in use is one of the saved options.
struct LiveControls : LiveAudio {
    /// An engine match exists and is being stepped.
    bool m_bEnableMatch = false;
    float m_fGameSpeed = 1;
    /// Engine seconds in one real second.
    float m_fAnimSpeed = 0;
    Handle<OzmLiveMinimap> mMinimap;
    /// The role that a card holds in its side's club, for its name tag.
    std::function<eOzmRolePos(int team, int playerID)> roleOf = [](int, int) { return eOzmRolePos::None; };
};

}  // namespace ozm
