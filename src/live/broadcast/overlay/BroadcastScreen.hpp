#pragma once

#include "live/broadcast/overlay/OzmHUDDisplay.hpp"
#include "platform/render/three/Visual.hpp"

namespace ozm {

/// Lets layouts use the broadcast's classes. Call it before building one that includes live/OzmLiveMinimap.
void registerBroadcastClasses();

/// Shows a broadcast's world behind the interface, under its name tags and the developer's overlay.
OzmHUDRoot& addBroadcastScreen(OzmLiveState& state, three::World& world);

}  // namespace ozm
