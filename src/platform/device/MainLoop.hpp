#pragma once

#include "platform/device/Stage.hpp"
#include "platform/device/Window.hpp"

namespace ozm {

/// Plays the stage in the window until its scene asks to quit: 60 logic frames a second, and as many
/// pictures as the machine can draw and the scene changes for.
void runMainLoop(Window& window, Stage& stage);

}  // namespace ozm
