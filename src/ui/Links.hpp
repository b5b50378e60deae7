#pragma once

namespace ozm::OzmGlobal {

/// Opens the game's store page outside the game.
void GoMarket();
/// Opens the community page in the web view.
void GoCummunity();

}  // namespace ozm::OzmGlobal
