#pragma once

#include <string_view>

namespace ozm {

inline constexpr std::string_view kDefaultPrivateTactics = "332522345233121321";

/// A win lays out this many rewards, face down.
inline constexpr int kMatchRewards = 3;
/// The first pick is free, and one more can be bought.
inline constexpr int kMatchRewardPicks = 2;
inline constexpr int kSecondPickGP = 10;

constexpr bool isArcadeEventStage(int stageId) {
    return stageId >= 8000 && stageId <= 8049;
}

}  // namespace ozm
