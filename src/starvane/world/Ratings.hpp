/*
 * Fixed amounts for crediting or debiting a player's match rating, where a negative one lowers it,
 * together with the two ends of the rating scale.
 */
#pragma once

/// What each deed adds to a player's match rating.
namespace ozm::starvane::rating {

inline constexpr float kGoal = 1.0f;
inline constexpr float kAssist = 0.6f;
inline constexpr float kShotOnTarget = 0.15f;
// Seven completed passes (0.42) make up for six lost ones (-0.42).
inline constexpr float kPassCompleted = 0.06f;
inline constexpr float kPassLost = -0.07f;
inline constexpr float kBeatHisMan = 0.12f;
inline constexpr float kDispossessed = -0.1f;
inline constexpr float kTackleWon = 0.25f;
inline constexpr float kBeaten = -0.06f;
inline constexpr float kInterception = 0.18f;
inline constexpr float kBlock = 0.2f;
inline constexpr float kSave = 0.4f;
inline constexpr float kClaim = 0.1f;
inline constexpr float kFoul = -0.2f;
inline constexpr float kOffside = -0.08f;
inline constexpr float kKeeperConcedes = -0.3f;
inline constexpr float kDefenderConcedes = -0.12f;
inline constexpr float kCleanSheet = 0.5f;
inline constexpr float kWin = 0.25f;

// From the starting rating of 6 there are 3 points to lose and 4 to gain.
inline constexpr float kLowest = 3;
inline constexpr float kHighest = 10;

}  // namespace ozm::starvane::rating
