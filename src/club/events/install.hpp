#pragma once

namespace ozm {

/// The collect event, bingo, coupons, the attendance calendar and the inventory.
void installEvents();

}  // namespace ozm
