#pragma once

namespace ozm {

/// Registers the hub and the two popups of the kick-off, with their reply rows.
void installMatchHub();

}  // namespace ozm
