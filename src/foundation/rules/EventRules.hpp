#pragma once

#include <array>

namespace ozm {

/// What a mission is follows from its id.
enum class MissionKind { Daily, Achieve, Tutorial };

constexpr MissionKind missionKind(int id) {
    const int thousand = id / 1000;
    return thousand == 5                    ? MissionKind::Tutorial
           : thousand >= 2 && thousand <= 4 ? MissionKind::Achieve
                                            : MissionKind::Daily;
}

/// The first achievement of the chain that a mission belongs to.
constexpr int chainStart(int id) {
    return id - id % 100;
}

enum class EventPhase { Hidden, Running, Ended };

enum class eEventExchange { Random, GP100 };
/// The event items that each exchange takes.
inline constexpr std::array kEventExchangePrice{10, 100};
inline constexpr int kEventExchangeGP = 100;

inline constexpr int kBingoCells = 25;
inline constexpr int kMaxCouponLength = 24;

/// Whether all five cells of a line are among the done ones, of which cell 0 is the lowest bit.
constexpr bool isLineDone(const std::array<int, 5>& line, unsigned doneCells) {
    for (const int cell : line) {
        if ((doneCells >> cell & 1) == 0) return false;
    }
    return true;
}

}  // namespace ozm
