#pragma once

#include <cstdint>
#include <string>

namespace ozm::local {

/// Seconds since 1970, UTC.
using Time = std::int64_t;

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;
inline constexpr int kDaysInSeason = 7;

/// Whole seconds from `now` to `deadline`; 0 once it has passed.
int secondsUntil(Time deadline, Time now);

/// Days and seasons are numbered without gaps, so "yesterday" and "last season" are one less.
/// A day begins at midnight UTC and a season on Monday.
namespace Calendar {

int day(Time time);
Time startOfDay(int day);

int season(Time time);
Time startOfSeason(int season);
/// From 1 (Monday) to 7.
int dayOfSeason(Time time);
/// A season as the player reads it: the year in which it began, and its number in that year, from 1.
int yearOf(int season);
int roundOf(int season);

/// "2026-03-09"
std::string dateText(Time time);
/// "2026-03-09 18:05"
std::string dateAndTimeText(Time time);

}  // namespace Calendar
}  // namespace ozm::local
