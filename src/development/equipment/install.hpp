#pragma once

namespace ozm {

/// Registers the cabinet screen and the popups about equipment, with their reply rows.
void installEquipment();

}  // namespace ozm
