#pragma once

#include "platform/scene/SceneObject.hpp"
#include "starvane/Starvane.hpp"

namespace ozm::stadium {

inline constexpr Vec2 kHalfPitch{starvane::kPitchLength / 2, starvane::kPitchWidth / 2};
/// The boards stand this far from the centre spot, and the stands begin this far from it.
inline constexpr Vec2 kBoardLine{57.5f, 38.5f};
inline constexpr Vec2 kHalfGround{61, 41};

/// Lays the mown grass and paints its lines.
void addPitch(SceneObject& parent);

}  // namespace ozm::stadium
