#pragma once

#include "live/broadcast/stadium/Crowd.hpp"

namespace ozm::stadium {

/// The seats nearest the pitch, all the way round.
void addLowerTier(SceneObject& parent, Crowd& crowd);
/// The boxes, the upper tier, the roof with its floodlights, and the night sky.
void addUpperStands(SceneObject& parent, Crowd& crowd);

}  // namespace ozm::stadium
