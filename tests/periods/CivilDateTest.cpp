// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include "CivilDate.h"

namespace tavorin {
namespace {

struct AddCase {
  const char* name;
  CivilDate from;
  int years, months, days;
  CivilDate expected;
};

// Month ends and 29 February: a day the target month lacks falls on its
// last day, and the days are counted after the years and months.
TEST(CivilDate, AddsYearsMonthsThenDays) {
  const AddCase cases[] = {
      {"plain", {2020, 5, 14}, 1, 2, 3, {2021, 7, 17}},
      {"31 Jan + 1 month in a leap year", {2024, 1, 31}, 0, 1, 0, {2024, 2, 29}},
      {"31 Jan + 1 month in a common year", {2023, 1, 31}, 0, 1, 0, {2023, 2, 28}},
      {"31 May + 1 month", {2023, 5, 31}, 0, 1, 0, {2023, 6, 30}},
      {"29 Feb + 1 year", {2024, 2, 29}, 1, 0, 0, {2025, 2, 28}},
      {"29 Feb + 4 years", {2024, 2, 29}, 4, 0, 0, {2028, 2, 29}},
      {"months across the year end", {2023, 11, 30}, 0, 3, 0, {2024, 2, 29}},
      {"days across February of a leap year", {2024, 2, 27}, 0, 0, 3, {2024, 3, 1}},
      {"days across a century year that is not leap", {2100, 2, 27}, 0, 0, 3, {2100, 3, 2}},
      {"back over a month end", {2024, 3, 31}, 0, -1, 0, {2024, 2, 29}},
      // Before the reform a date is Julian, as the chart reads it: 1500 is a
      // Julian leap year, and Thursday 4 October 1582 was followed by Friday
      // 15 October (the bull Inter gravissimas of 1582).
      {"31 Jan 1500 + 1 month, a Julian leap year", {1500, 1, 31}, 0, 1, 0, {1500, 2, 29}},
      {"days across the Gregorian reform", {1582, 10, 4}, 0, 0, 1, {1582, 10, 15}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddDays(AddYearsMonths(c.from, c.years, c.months), c.days), c.expected) << c.name;
  }
}

TEST(CivilDate, DayCountRoundTripsAndKnowsTheEpoch) {
  EXPECT_EQ(DayCount({1970, 1, 1}), 0);
  EXPECT_EQ(DayCount({2000, 3, 1}) - DayCount({2000, 2, 28}), 2);  // 2000 is leap
  EXPECT_EQ(DayCount({1900, 3, 1}) - DayCount({1900, 2, 28}), 1);  // 1900 is not
  for (std::int64_t d = -800000; d < 800000; d += 997) EXPECT_EQ(DayCount(DateOfDayCount(d)), d);
}

TEST(CivilDate, CompletedYearsAsAnAgeIsCounted) {
  const struct {
    CivilDate from, to;
    int years;
  } cases[] = {
      {{1990, 6, 15}, {2000, 6, 14}, 9},
      {{1990, 6, 15}, {2000, 6, 15}, 10},
      {{2004, 2, 29}, {2005, 2, 27}, 0},
      {{2004, 2, 29}, {2005, 2, 28}, 1},
      {{2004, 2, 29}, {2008, 2, 29}, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(CompletedYears(c.from, c.to), c.years) << IsoText(c.to);
}

TEST(CivilDate, TextsInTheIsoFormAndTheBuddhistEra) {
  EXPECT_EQ(IsoText({2026, 2, 3}), "2026-02-03");
  EXPECT_EQ(BuddhistText({2026, 2, 3}), "03/02/2569");
  // Before 1941 the Buddhist year began on 1 April.
  EXPECT_EQ(BuddhistText({1930, 2, 3}), "03/02/2472");
  EXPECT_EQ(BuddhistText({1930, 4, 3}), "03/04/2473");
}

}  // namespace
}  // namespace tavorin
