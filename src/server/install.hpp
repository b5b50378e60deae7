#pragma once

namespace ozm {

class Scene;

/// Adds the server client, the club copy and the loading overlay to a scene that has the interface framework.
void installServer(Scene& scene);

}  // namespace ozm
