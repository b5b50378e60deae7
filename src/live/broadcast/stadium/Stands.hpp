#pragma once

#include "live/broadcast/stadium/Crowd.hpp"

namespace ozm::stadium {

/// The lower tier as a plain slope, which is all that shows from straight above.
void addFlatStands(SceneObject& parent, Crowd& crowd);
/// Two tiers with the boxes between them, the roof with its floodlights, and the night sky.
void addStands(SceneObject& parent, Crowd& crowd);

}  // namespace ozm::stadium
