// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SharedEphemeris.h"
#include "AlmanacDay.h"
#include "CalendarPageText.h"
#include "Ephelon.h"

namespace tavorin {
namespace {

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Weekdays of the first days from the Gregorian calendar (1 February 2025
// a Saturday, 1 August 2025 a Friday, 1 February 2015 a Sunday, 1 January
// 1940 a Monday). Until 1940 the Buddhist year began on 1 April (the new
// year moved to 1 January in 1941, B.E. 2484), so January 1940 is month 1
// of B.E. 2482.
TEST(CalendarGrid, WeeksRunFromSundayAndTheMonthTakesTheRowsItNeeds) {
  struct Case {
    int month, yearBE, firstColumn, days, rows;
  };
  const Case cases[] = {
      {2, 2568, 6, 28, 5},   // Saturday the 1st
      {8, 2568, 5, 31, 6},   // Friday the 1st, 31 days: six rows
      {2, 2558, 0, 28, 4},   // Sunday the 1st, 28 days: four rows
      {2, 2567, 4, 29, 5},   // leap February 2024, Thursday the 1st
      {1, 2482, 1, 31, 5},   // January 1940, still B.E. 2482
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.yearBE));
    const auto s = MonthGridShapeOf(c.month, c.yearBE);
    EXPECT_EQ(s.FirstColumn, c.firstColumn);
    EXPECT_EQ(s.Days, c.days);
    EXPECT_EQ(s.Rows, c.rows);
    EXPECT_EQ(MonthGridRow(s, 1), 0);
    EXPECT_EQ(MonthGridColumn(s, 1), c.firstColumn);
    EXPECT_EQ(MonthGridRow(s, c.days), c.rows - 1);
  }
}

TEST(CalendarGrid, MonthsStepAcrossTheYearAsTheEraCountedIt) {
  struct Case {
    int month, yearBE, step, toMonth, toYearBE;
  };
  const Case cases[] = {
      {12, 2568, 1, 1, 2569}, {1, 2569, -1, 12, 2568}, {6, 2568, 1, 7, 2568},
      // B.E. 2482 ran from April 1939 to March 1940.
      {12, 2482, 1, 1, 2482}, {3, 2482, 1, 4, 2483}, {4, 2483, -1, 3, 2482},
  };
  for (const auto& c : cases) {
    const auto [m, y] = StepMonth(c.month, c.yearBE, c.step);
    EXPECT_EQ(m, c.toMonth) << c.month << "/" << c.yearBE << " " << c.step;
    EXPECT_EQ(y, c.toYearBE) << c.month << "/" << c.yearBE << " " << c.step;
  }
}

// JD 2451545.0 is 1 January 2000, 12.00 UT (JDN 2451545).
TEST(CalendarGrid, AClockMinuteOfTheDayIsAnInstant) {
  EXPECT_DOUBLE_EQ(InstantOfDayMinute(2451545, 12 * 60, 0.0), 2451545.0);
  EXPECT_DOUBLE_EQ(InstantOfDayMinute(2451545, 19 * 60, 7.0), 2451545.0);
  EXPECT_DOUBLE_EQ(InstantOfDayMinute(2451545, 0, 7.0), 2451544.5 - 7.0 / 24.0);
}

// 12 February 2025 was มาฆบูชา, ขึ้น ๑๕ ค่ำ เดือน ๓ (Bank of Thailand,
// holidays of financial institutions 2568), a Wednesday of จ.ศ. 1386.
TEST(CalendarText, TheCellAndTheFullDayCarryTheDaysFacts) {
  const AlmanacDaySettings bangkok;
  const AlmanacDay day = AlmanacDayOf(SharedEphemeris(), JdnOfCivilDate(12, 2, 2568), bangkok);
  const CalendarCell cell = CalendarCellOf(day);
  EXPECT_EQ(cell.Lunar, "ขึ้น ๑๕ ค่ำ เดือน ๓");
  EXPECT_TRUE(Has(cell.Holy, "วันพระ"));
  EXPECT_TRUE(Has(cell.Holy, "วันมาฆบูชา"));
  ASSERT_EQ(cell.Marks.size(), day.Marks.size());
  for (std::size_t i = 0; i < day.Marks.size(); ++i) EXPECT_EQ(cell.Marks[i], DayMarkShortName(day.Marks[i]));

  const auto lines = CalendarDayLines(day, bangkok);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "วันพุธ ที่ ๑๒ กุมภาพันธ์ พ.ศ. ๒๕๖๘ ณ กรุงเทพฯ");
  EXPECT_TRUE(Has(lines, "จันทรคติ: ขึ้น ๑๕ ค่ำ เดือน ๓"));
  EXPECT_TRUE(Has(lines, "กาลโยค จ.ศ. ๑๓๘๖:"));
  // A line a ฤกษ์ of the day, each naming the time it is entered or that
  // it holds from the day's start.
  const auto mansionLines = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("  เข้า ", 0) == 0 || l.rfind("  ตั้งแต่ต้นวัน", 0) == 0;
  });
  EXPECT_EQ(static_cast<std::size_t>(mansionLines), day.Mansions.size());
  EXPECT_GE(day.Mansions.size(), 1u);
  for (const auto& e : day.Mansions)
    if (e.EnteredToday) {
      const std::string head = "  เข้า " + ClockText(e.FromMinute) + " น. ฤกษ์ที่ " + ThaiDigits(e.Mansion) + " ";
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; }))
          << head;
    }
  // Both ยาม tables, eight watches each.
  for (const char* title : {"ยามกลางวัน: ", "ยามกลางคืน: "}) {
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(title, 0) == 0; });
    ASSERT_NE(it, lines.end()) << title;
    EXPECT_EQ(std::count(it->begin(), it->end(), ','), 7) << *it;
  }
  // From 06.00 the fifth night watch starts at midnight, on the new day's clock.
  const auto night = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("ยามกลางคืน: ", 0) == 0; });
  EXPECT_NE(night->find(", 00:00 "), std::string::npos) << *night;
  EXPECT_EQ(night->find("24:00"), std::string::npos) << *night;
}

TEST(CalendarText, TitlesNameTheThaiMonthAndTheBuddhistYear) {
  EXPECT_EQ(CalendarMonthTitle(2, 2568), "กุมภาพันธ์ พ.ศ. ๒๕๖๘");
  EXPECT_EQ(CalendarMonthTitle(12, 2500), "ธันวาคม พ.ศ. ๒๕๐๐");
  const auto heads = CalendarWeekdayHeads();
  ASSERT_EQ(heads.size(), 7u);
  EXPECT_EQ(heads.front(), "อาทิตย์");
  EXPECT_EQ(heads.back(), "เสาร์");
}

}  // namespace
}  // namespace tavorin
