// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include "EntryZone.h"
#include "Failure.h"

namespace tavorin {
namespace {

// Bangkok changed from its mean time (+6:42:04) to +7:00 at 1920 Apr 1
// 00:00 local (IANA tz database, file "asia"). Until 1940 the Thai year
// began on 1 April, so 31 March 2462 BE is 31 March 1920 and 1 April 2463
// BE is the next day: the era rule and the zone change meet here.
TEST(ZoneForEntry, BangkokAcrossTheEraRuleAndTheZoneChange) {
  struct Case {
    const char* date;
    const char* time;
    const char* zoneText;
    int year;
  } cases[] = {
      {"01/06/2458", "10.00.00", "6.42H", 1915},  // Chiang Mai 1915 keeps Bangkok's clock
      {"31/03/2462", "23.59.59", "6.42H", 1920},
      {"01/04/2463", " 0.30.00", "7.00H", 1920},
      {"07/01/2567", " 9.05.07", "7.00H", 2024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const auto e = ZoneForEntry("Asia/Bangkok", c.date, c.time);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->ZoneText, c.zoneText);
    const auto local = EntryLocalTime(c.date, c.time);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->Year, c.year);
  }
}

TEST(EntryLocalTime, ReadsEveryTimeForm) {
  EXPECT_EQ(EntryLocalTime("10/03/2567", " 2.30.15"), (LocalDateTime{2024, 3, 10, 2, 30, 15}));
  EXPECT_EQ(EntryLocalTime("10/03/2567", "02.30.15"), (LocalDateTime{2024, 3, 10, 2, 30, 15}));
  EXPECT_EQ(EntryLocalTime("10/03/2567", "2.30.15"), (LocalDateTime{2024, 3, 10, 2, 30, 15}));
  EXPECT_EQ(EntryLocalTime("10/03/2567", "23.59.59"), (LocalDateTime{2024, 3, 10, 23, 59, 59}));
  EXPECT_EQ(EntryLocalTime("31/02/2567", "12.00.00"), std::nullopt);
  EXPECT_EQ(EntryLocalTime("10/03/2567", "24.00.00"), std::nullopt);
  EXPECT_EQ(EntryLocalTime("", ""), std::nullopt);
}

// US rules (tz "northamerica"): 10 March 2024 2:00 PST became 3:00 PDT.
TEST(ZoneForEntry, MissingTimeTakesTheEarlierInstantUnlessAsked) {
  const auto earlier = ZoneForEntry("America/Los_Angeles", "10/03/2567", " 2.30.00");
  ASSERT_TRUE(earlier.has_value());
  EXPECT_EQ(earlier->Zone.Kind, LocalTimeKind::Missing);
  EXPECT_EQ(earlier->ZoneText, "-7.00H");
  const auto later = ZoneForEntry("America/Los_Angeles", "10/03/2567", " 2.30.00", InstantChoice::Later);
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(later->ZoneText, "-8.00H");
  EXPECT_THROW(ZoneForEntry("America/Nowhere", "10/03/2567", " 2.30.00"), Failure);
}

// What the window shows beside a kept zone. Bangkok 1915: +6:42:04 BMT,
// kept as 6.42H (tz "asia"); Los Angeles 3 November 2024 1:30 happened in
// PDT and again in PST (tz "northamerica", "Rule US 2007 max - Nov Sun>=1
// 2:00 0 S").
TEST(KeptZoneNote, TheAbbreviationOrTheSecondsTheZoneTextDropped) {
  struct Case {
    const char *what, *zoneName, *date, *time, *zoneText, *kept, *note;
  } cases[] = {
      {"mean time with seconds", "Asia/Bangkok", "01/06/2458", "10.00.00", "6.42H", "BMT", "+6:42:04"},
      {"whole minutes", "Asia/Bangkok", "07/01/2567", " 9.05.07", "7.00H", "+07", "+07"},
      {"the earlier of a doubled hour", "America/Los_Angeles", "03/11/2567", " 1.30.00", "-7.00H", "", "PDT"},
      {"the later of a doubled hour", "America/Los_Angeles", "03/11/2567", " 1.30.00", "-8.00H", "", "PST"},
      {"a zone edited by hand", "Asia/Bangkok", "01/06/2458", "10.00.00", "7.00H", "BMT", ""},
      {"no zone name", "", "01/06/2458", "10.00.00", "6.42H", "BMT", ""},
      {"a name this database lacks", "Asia/Nowhere", "01/06/2458", "10.00.00", "6.42H", "XMT", "XMT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeptZoneNote(c.zoneName, c.date, c.time, c.zoneText, c.kept), c.note) << c.what;
  const auto later = KeptZone("America/Los_Angeles", "03/11/2567", " 1.30.00", "-8.00H");
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(later->Kind, LocalTimeKind::Ambiguous);
  EXPECT_TRUE(later->LaterChosen);
  EXPECT_EQ(later->Chosen.Seconds, -8 * 3600);
}

// An almanac's clocks over a range. Bangkok kept +6:42:04 BMT until
// 1 April 1920, then +7 (tz "asia"); the entry's zone text decides whether
// the zone name is followed at all.
TEST(PlaceClocks, FollowTheZoneNameOnlyWhenTheEntryKeptIt) {
  const double march1920 = 2422385.5;  // 1 March 1920, 0h UT
  const double may1920 = 2422446.5;    // 1 May 1920, 0h UT
  struct Case {
    const char *what, *zoneName, *zoneText, *march, *may, *fromClock;
  } cases[] = {
      {"kept with the name", "Asia/Bangkok", "6.42H", "6.42H", "7.00H", "6.42H"},
      {"edited by hand", "Asia/Bangkok", "7.00H", "7.00H", "7.00H", "7.00H"},
      {"no name", "", "6.42H", "6.42H", "6.42H", "6.42H"},
      {"a name this database lacks", "Asia/Nowhere", "6.42H", "6.42H", "6.42H", "6.42H"},
  };
  for (const Case& c : cases) {
    const PlaceClocks clocks = PlaceClocks::OfEntry(c.zoneName, "15/03/2462", "12.00.00", c.zoneText);
    EXPECT_EQ(clocks.ZoneTextAt(march1920), c.march) << c.what;
    EXPECT_EQ(clocks.ZoneTextAt(may1920), c.may) << c.what;
    EXPECT_EQ(clocks.ZoneTextAtClock("01/01/2462", " 0.00.00"), c.fromClock) << c.what;
  }
  const PlaceClocks bangkok = PlaceClocks::OfEntry("Asia/Bangkok", "15/03/2462", "12.00.00", "6.42H");
  EXPECT_EQ(bangkok.ZoneTextAtClock("30/04/2463", "23.59.59"), "7.00H");
  EXPECT_EQ(bangkok.ZoneTextAtClock("not a date", "23.59.59"), "6.42H");
}

}  // namespace
}  // namespace tavorin
