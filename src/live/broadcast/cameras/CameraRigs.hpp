#pragma once

#include "live/broadcast/cameras/OzmLiveCamera.hpp"

namespace ozm {

/// Where the cameras of the broadcast stand, their lenses and their flights. Each is added switched off.
OzmLiveCamera& addFollowingCamera(OzmLiveState& state);
OzmLiveCamera& addSlidingCamera(OzmLiveState& state);
OzmLiveCamera& addTopCamera(OzmLiveState& state);
/// A camera in front of a player that keeps him in the picture.
three::Camera& addCloseUpCamera(SceneObject& player);

}  // namespace ozm
