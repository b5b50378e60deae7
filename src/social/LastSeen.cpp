/*
 * Chooses the words for a time that has gone by. The tests run from the shortest span to the
 * longest, and each division rounds down: 7199 seconds reads as 1 hour.
 */
#include "social/LastSeen.hpp"

#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kStillOnline = 11 * kMinute;
constexpr int kMostDays = 3;

}  // namespace

std::string lastSeenText(int seconds) {
    if (seconds < kStillOnline) return localText("friend", "state0");
    if (seconds < kHour) return localText("friend", "state1", seconds / kMinute);
    if (seconds < kDay) return localText("friend", "state2", seconds / kHour);
    if (seconds < kMostDays * kDay) return localText("friend", "state3", seconds / kDay);
    // From three days on, the text names the limit and not the real count.
    return localText("friend", "state4", kMostDays);
}

}  // namespace ozm
