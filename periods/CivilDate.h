// SPDX-License-Identifier: AGPL-3.0-or-later
// Civil dates for the periods of a life: adding years, months and days the
// way the almanacs count them, and counting completed years.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tavorin {

// A civil date (Christian year) in the calendar of its own time, as a
// chart's date is read: Gregorian from 15 October 1582, Julian before.
struct CivilDate {
  int Year = 1900;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
  auto operator<=>(const CivilDate&) const = default;
};

// Days since 1 January 1970 and back, on the chart's day count (DayNumber).
std::int64_t DayCount(const CivilDate& date);
CivilDate DateOfDayCount(std::int64_t days);

// Whole years and months added on the calendar; a day the target month
// lacks (31 May + 1 month, 29 February + 1 year) falls on its last day.
CivilDate AddYearsMonths(const CivilDate& date, int years, int months);
CivilDate AddDays(const CivilDate& date, std::int64_t days);

// Completed years from `from` to `to` (the age on `to` of one born on
// `from`); one born on 29 February completes a year on 28 February.
int CompletedYears(const CivilDate& from, const CivilDate& to);

// "2026-12-17".
std::string IsoText(const CivilDate& date);
// "17/12/2569": the day, the month and the Buddhist year by the era rule
// (January to March of 1940 and earlier count one year less).
std::string BuddhistText(const CivilDate& date);

}  // namespace tavorin
