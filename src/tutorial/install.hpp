#pragma once

namespace ozm {

/// Adds the tutorial popup, and connects the screens' help buttons to the tutorial.
void installTutorial();

}  // namespace ozm
