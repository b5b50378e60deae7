#pragma once

namespace ozm {

/// The modes of the player screen, and what led to a card's reveal.
enum class eGrowthMode { Base, Addup, Enhance, Combine, ExpAdd };

}  // namespace ozm
