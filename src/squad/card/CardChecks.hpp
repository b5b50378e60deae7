#pragma once

#include "squad/card/OzmCtrlCard.hpp"

namespace ozm::OzmGlobal {

/// Whether the card wears equipment, in which case a toast asks to take it off.
bool IsEquipped(const CPlayer& card);
/// Whether the card may be used up or sold. A toast says why not.
bool IsDeleteablePlayer(const OzmCtrlCard& card, bool checksEquipment);

}  // namespace ozm::OzmGlobal
