#pragma once

#include "protocol/eOzmMessage.hpp"

namespace ozm {

/// Opens the message box of a server notice. The control manager answers it: the game ends, or the store
/// opens.
void showNotice(eOzmMessage notice);

}  // namespace ozm
