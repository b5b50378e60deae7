#pragma once

namespace ozm {

class Scene;

/// Registers the collection book, with its reply rows.
void installCollection(Scene& scene);

}  // namespace ozm
