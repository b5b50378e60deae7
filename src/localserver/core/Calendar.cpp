/*
 * Turns seconds since 1970 into numbered days and Monday-based seasons, and back into dates, by
 * plain UTC arithmetic. The divisions round towards zero, so the numbering holds from the first
 * Monday of 1970 onwards.
 */
#include "localserver/core/Calendar.hpp"

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>

namespace ozm::local {
namespace {

constexpr int kFirstMonday = 4;  // 1970 began on a Thursday.
constexpr int kFirstYearOfTm = 1900;

std::tm civil(Time time) {
    return fmt::gmtime(static_cast<std::time_t>(time));
}

}  // namespace

int secondsUntil(Time deadline, Time now) {
    // Clamped before the cast, so a very distant deadline gives the largest int instead of
    // wrapping.
    return static_cast<int>(std::clamp<Time>(deadline - now, 0, std::numeric_limits<int>::max()));
}

int Calendar::day(Time time) {
    return static_cast<int>(time / kDay);
}

Time Calendar::startOfDay(int day) {
    return Time{day} * kDay;
}

int Calendar::season(Time time) {
    return (day(time) - kFirstMonday) / kDaysInSeason;
}

Time Calendar::startOfSeason(int season) {
    return startOfDay(kFirstMonday + season * kDaysInSeason);
}

int Calendar::dayOfSeason(Time time) {
    return (day(time) - kFirstMonday) % kDaysInSeason + 1;
}

int Calendar::yearOf(int season) {
    return civil(startOfSeason(season)).tm_year + kFirstYearOfTm;
}

int Calendar::roundOf(int season) {
    // A year's first Monday has tm_yday 0 to 6 and so gives 1. The season from 2026-03-09 has 67,
    // and 67 / 7 + 1 is 10.
    return civil(startOfSeason(season)).tm_yday / kDaysInSeason + 1;
}

std::string Calendar::dateText(Time time) {
    return fmt::format("{:%Y-%m-%d}", civil(time));
}

std::string Calendar::dateAndTimeText(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M}", civil(time));
}

}  // namespace ozm::local
