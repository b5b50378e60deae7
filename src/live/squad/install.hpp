#pragma once

namespace ozm {

/// Registers the squad popup of a match.
void installLiveSquad();

}  // namespace ozm
