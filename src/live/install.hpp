#pragma once

namespace ozm {

/// Registers the screens and popups of a match, and what the replies of its chain do.
void installLive();

}  // namespace ozm
