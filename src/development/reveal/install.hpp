#pragma once

namespace ozm {

/// Registers the reveals of cards and equipment.
void installReveals();

}  // namespace ozm
