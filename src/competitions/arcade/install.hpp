#pragma once

namespace ozm {

/// The arcade ladder and auto-play.
void installArcade();

}  // namespace ozm
