#pragma once

#include "ui/eCtrl.hpp"

namespace ozm {

/// Opens a popup whose class the caller does not know, by sending it "SetPopup" with the value.
/// Nothing happens when its slot is not filled.
void openPopup(eCtrl id, int value = 0);

}  // namespace ozm
