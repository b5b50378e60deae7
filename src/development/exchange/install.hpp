#pragma once

namespace ozm {

/// Registers the exchange and shuffle popups, with their reply rows.
void installExchange();

}  // namespace ozm
