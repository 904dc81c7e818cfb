// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Calpl.h"
#include "Relocate.h"

namespace tavorin {
namespace {

TChartEntry EntryInZone(const char* date, const char* time, const char* zone) {
  TChartEntry e;
  e.Name = "สมชาย ใจดี";
  e.DateText = date;
  e.TimeText = time;
  e.ZoneText = zone;
  e.LatText = "13.45N";
  e.LongText = "100.30E";
  e.Place = "กรุงเทพฯ";
  return e;
}

double UtDayOf(const TChartEntry& e) {
  TChartWin w;
  w.Entry = e;
  ReadChartEntry(w);
  ComputeDays(w);
  return w.UtDay;
}

TEST(BuddhistYear, InvertsTheEraRule) {
  // Before 2484 the Buddhist year began on 1 April, so January to March
  // carry the number of the year begun the April before.
  EXPECT_EQ(BuddhistYear(1940, 1), 2482);
  EXPECT_EQ(BuddhistYear(1940, 3), 2482);
  EXPECT_EQ(BuddhistYear(1940, 4), 2483);
  EXPECT_EQ(BuddhistYear(1940, 12), 2483);
  EXPECT_EQ(BuddhistYear(1941, 1), 2484);  // 2484 began on 1 January 1941
  EXPECT_EQ(BuddhistYear(2024, 1), 2567);
  for (int year = 1900; year <= 1960; ++year)
    for (int month = 1; month <= 12; ++month)
      EXPECT_EQ(ChristianYear(BuddhistYear(year, month), month), year) << year << "/" << month;
}

TEST(RelocateEntry, SameInstantInTheClockAndCalendarOfTheNewZone) {
  // Expected dates and times worked out by hand from the zone offsets and
  // the era rule (Christian year of BE in month M: BE - 542 for M <= 3 and
  // BE <= 2483, else BE - 543).
  struct Case {
    const char* label;
    const char *date, *time, *zone;  // at Bangkok
    const char* newZone;
    const char *newDate, *newTime;
  } cases[] = {
      {"Tokyo, same day", "15/06/2567", "14.05.07", "7.00H", "9.00H", "15/06/2567", "16.05.07"},
      {"across the date line", "15/06/2567", " 5.00.00", "7.00H", "-10.00H", "14/06/2567", "12.00.00"},
      {"meridian forms", "10/01/2567", " 3.30.00", "105.00E", "75.00W", "09/01/2567", "15.30.00"},
      {"half hour, back to a leap day", "01/03/2567", " 0.10.00", "7.00H", "5.30H", "29/02/2567", "22.40.00"},
      {"same zone, form kept", "07/01/2567", " 9.05.07", "7.00H", "7.00H", "07/01/2567", " 9.05.07"},
      {"seven-character time", "07/01/2567", "9.05.07", "7.00H", "8.00H", "07/01/2567", "10.05.07"},
      // 31 December 2482 is 1939; an hour after midnight of 1 January 1940
      // in zone +9, still Buddhist year 2482 (it ran to March 1940).
      {"new year before 2484", "31/12/2482", "23.00.00", "7.00H", "9.00H", "01/01/2482", " 1.00.00"},
      // 31 December 2483 is 1940; 1 January 1941 is the first day of 2484.
      {"into 2484", "31/12/2483", "23.00.00", "7.00H", "9.00H", "01/01/2484", " 1.00.00"},
      {"back out of 2484", "01/01/2484", " 0.30.00", "7.00H", "5.00H", "31/12/2483", "22.30.00"},
      // 1 April 2482 (1939) back into 31 March 1939, the end of 2481.
      {"April new year", "01/04/2482", " 0.30.00", "7.00H", "5.00H", "31/03/2481", "22.30.00"},
      // Before 1900 the day count is negative. 1 January 2400 is 1858 and
      // 31 December 1857 belongs to the same Buddhist year 2400.
      {"before 1900", "01/01/2400", " 0.30.00", "7.00H", "5.00H", "31/12/2400", "22.30.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const TChartEntry from = EntryInZone(c.date, c.time, c.zone);
    const TChartEntry to = RelocateEntry(from, "ภูเก็ต", c.newZone, "7.53N", "98.24E");
    EXPECT_EQ(to.DateText.str(), c.newDate);
    EXPECT_EQ(to.TimeText.str(), c.newTime);
    EXPECT_EQ(to.ZoneText.str(), c.newZone);
    EXPECT_EQ(to.LatText.str(), "7.53N");
    EXPECT_EQ(to.LongText.str(), "98.24E");
    EXPECT_EQ(to.Place.str(), "ภูเก็ต");
    EXPECT_EQ(to.Name, from.Name);
    EXPECT_LT(std::fabs(UtDayOf(to) - UtDayOf(from)) * 86400, 1.0);
  }
}

TEST(RelocateEntry, ShortTimeFormRoundsToWholeSeconds) {
  // "9.30" reads as 9 h 30 min: the new clock shows it in the dialog form.
  const TChartEntry to = RelocateEntry(EntryInZone("07/01/2567", "9.30", "7.00H"), "x", "8.00H", "13.45N", "100.30E");
  EXPECT_EQ(to.TimeText.str(), "10.30.00");
}

// The new zone is typed: the zone name of the old place must not stay with it.
TEST(RelocateEntry, DropsTheOldPlacesZoneName) {
  TChartEntry e = EntryInZone("01/06/2458", "10.00.00", "6.42H");
  e.ZoneName = "Asia/Bangkok";
  e.ZoneAbbrev = "BMT";
  const TChartEntry to = RelocateEntry(e, "Tokyo", "9.00H", "35.41N", "139.41E");
  EXPECT_EQ(to.ZoneName.str(), "");
  EXPECT_EQ(to.ZoneAbbrev.str(), "");
  EXPECT_EQ(to.ZoneText.str(), "9.00H");
}

TEST(RelocateEntry, RefusesPlaceTextsItWouldMisread) {
  const TChartEntry e = EntryInZone("07/01/2567", "12.00.00", "7.00H");
  struct Case {
    const char *zone, *lat, *lon, *field, *value;
  } cases[] = {
      {"7H/105", "8.04N", "98.54E", "zone", "7H/105"},
      {"7.00H", "13.45", "100.30E", "latitude", "13.45"},
      {"7.00H", "13.45N", "100.30e", "longitude", "100.30e"},
  };
  for (const auto& c : cases) {
    try {
      RelocateEntry(e, "x", c.zone, c.lat, c.lon);
      ADD_FAILURE() << "relocated to " << c.value;
    } catch (const Failure& f) {
      EXPECT_EQ(f.info().kind, FailureKind::BadField) << c.value;
      EXPECT_EQ(f.info().field, c.field);
      EXPECT_EQ(f.info().value, c.value);
    }
  }
}

}  // namespace
}  // namespace tavorin

namespace tavorin {
namespace {

// Before 15 October 1582 the new civil date is Julian, as the entered one
// was read: 1 March 1500 00:30 at 7.00H is 17:30 of the day before at
// Greenwich, 29 February, a leap day of the Julian calendar that the
// Gregorian rule would not have (the era rule gives BE 2042 for January to
// March 1500).
TEST(RelocateEntry, KeepsTheJulianCalendarBeforeTheReform) {
  const TChartEntry to = RelocateEntry(EntryInZone("01/03/2042", " 0.30.00", "7.00H"), "x", "0.00H", "51.28N", "0.00E");
  EXPECT_EQ(to.DateText.str(), "29/02/2042");
  EXPECT_EQ(to.TimeText.str(), "17.30.00");
}

}  // namespace
}  // namespace tavorin
