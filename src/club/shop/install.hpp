#pragma once

namespace ozm {

/// Registers the shop, its popups and their reply rows.
void installShop();

}  // namespace ozm
