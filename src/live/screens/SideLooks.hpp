#pragma once

#include <string>

namespace ozm {

class OzmCtrlEmblem;

/// The name of the user's club or of the present opponent, ready for a label with markup.
std::string nameOfSide(int side);
/// The same side's emblem. A national team shows its flag.
void showEmblemOfSide(OzmCtrlEmblem& emblem, int side);

}  // namespace ozm
