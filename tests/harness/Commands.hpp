#pragma once

#include <string>

#include "harness/Driver.hpp"

namespace ozm {

inline constexpr const char* kCommandHelp = R"(Commands, one a line:
  wait SECONDS   runs that much game time
  tap X          X is an object's path, a shown text (in double quotes if it has blanks) or x,y in pixels
  drag X Y       presses on X and lets go over Y
  scroll X       turns the wheel until X is in sight
  type TEXT      types into the field that has the focus
  key NAME       Escape, Enter, Backspace, Delete, Left, Right, Home, End, F1 to F12, SelectAll, Copy, Cut, Paste
  dump           lists what is shown
  shot FILE      writes a PNG
  skip SECONDS   moves the embedded server's clock
  restart        closes the game and starts it again)";

/// Runs one line of ozm-drive. The last line of the answer is "ok" or "error: ...".
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace ozm
