#pragma once

#include "live/broadcast/figure/BodyMesh.hpp"

namespace ozm::figure {

/// Adds the neck, the head and its hair.
void addHead(three::MeshData& mesh, HairStyle hair, Detail detail);

/// The rest height down to which hair grows, `degrees` (0 to 180) round the head from the nose.
float hairline(float degrees);

}  // namespace ozm::figure
