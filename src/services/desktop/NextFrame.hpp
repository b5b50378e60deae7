#pragma once

#include <functional>

namespace ozm {

/// Runs the work in the next frame. A phone's services never answer inside the call, so neither do these.
void inNextFrame(std::function<void()> work);

}  // namespace ozm
