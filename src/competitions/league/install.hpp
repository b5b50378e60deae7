#pragma once

namespace ozm {

/// Registers the league's screen, its popups and its reply rows.
void installLeague();

}  // namespace ozm
