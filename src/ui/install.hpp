#pragma once

namespace ozm {

class Scene;

/// Sets up the two managers, the framework's own controls, and the texts and sounds of layouts.
/// The scene must have its canvas; features install themselves after this.
void installUi(Scene& scene);

}  // namespace ozm
