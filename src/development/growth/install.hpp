#pragma once

namespace ozm {

/// Registers the player screen, its growth modes and the hero upgrade, with their reply rows.
void installGrowth();

}  // namespace ozm
