// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CivilDate.h"

#include <algorithm>
#include <cstdio>

#include "Calpl.h"
#include "EntryChecks.h"

namespace tavorin {

namespace {

// 1 January 1970 in the chart's day count.
const int Epoch = DayNumber(1, 1, 1970);

}  // namespace

std::int64_t DayCount(const CivilDate& d) { return DayNumber(d.Day, d.Month, d.Year) - Epoch; }

CivilDate DateOfDayCount(std::int64_t days) {
  const CivilDay d = DateOfDayNumber(days + Epoch);
  return {d.year, d.month, d.day};
}

CivilDate AddYearsMonths(const CivilDate& d, int years, int months) {
  const int total = d.Year * 12 + (d.Month - 1) + years * 12 + months;
  CivilDate r{total / 12, total % 12 + 1, d.Day};
  r.Day = std::min(r.Day, DaysInMonth(r.Month, r.Year));
  return r;
}

CivilDate AddDays(const CivilDate& d, std::int64_t days) { return DateOfDayCount(DayCount(d) + days); }

int CompletedYears(const CivilDate& from, const CivilDate& to) {
  int years = to.Year - from.Year;
  if (AddYearsMonths(from, years, 0) > to) --years;
  return years;
}

std::string IsoText(const CivilDate& d) {
  char s[32];
  std::snprintf(s, sizeof s, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return s;
}

std::string BuddhistText(const CivilDate& d) {
  char s[32];
  std::snprintf(s, sizeof s, "%02d/%02d/%d", d.Day, d.Month, BuddhistYear(d.Year, d.Month));
  return s;
}

}  // namespace tavorin
