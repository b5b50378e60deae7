#pragma once

namespace ozm {

/// Registers the world ranking's screen, its popups and its reply rows.
void installWorldRanking();

}  // namespace ozm
