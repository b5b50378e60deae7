#pragma once

namespace ozm {

/// Adds the home screen and the currency bar.
void installHome();

}  // namespace ozm
