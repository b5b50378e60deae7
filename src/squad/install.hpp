#pragma once

namespace ozm {

class Scene;

/// Adds the player cards, their lists and fields, and the squad screen.
void installSquad(Scene& scene);

}  // namespace ozm
