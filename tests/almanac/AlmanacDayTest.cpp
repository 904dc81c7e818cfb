// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SharedEphemeris.h"
#include "Almanac.h"
#include "AlmanacDay.h"
#include "Suriyayatra.h"

namespace tavorin {
namespace {

AlmanacDay Day(int d, int m, int yearBE, AlmanacDaySettings s = {}) {
  return AlmanacDayOf(SharedEphemeris(), JdnOfCivilDate(d, m, yearBE), s);
}

bool Has(const AlmanacDay& day, DayMark mark) {
  return std::find(day.Marks.begin(), day.Marks.end(), mark) != day.Marks.end();
}

bool Has(const AlmanacDay& day, Observance o) {
  return std::find(day.Observances.begin(), day.Observances.end(), o) != day.Observances.end();
}

// ------------------------------------------------------------ กาลโยค
struct PublishedKalayoga {
  const char* source;
  int cs;
  KalayogaKind kind;
  int weekday, yam, mansion, sign, tithi;  // -1: not published
};

TEST(Kalayoga, TheYearsTablesMatchThePublishedOnes) {
  const PublishedKalayoga cases[] = {
      // Thai Wikipedia "กาลโยค": the table of จ.ศ. 1386 (วัน ยาม ฤกษ์ ราศี ดิถี).
      {"wikipedia 1386", 1386, KalayogaKind::Thongchai, 3, 7, 12, 3, 3},
      {"wikipedia 1386", 1386, KalayogaKind::Athibodi, 5, 6, 12, 6, 30},
      {"wikipedia 1386", 1386, KalayogaKind::Ubat, 2, 6, 11, 2, 2},
      {"wikipedia 1386", 1386, KalayogaKind::Lokawinat, 7, 2, 22, 10, 16},
      // The same article's table of จ.ศ. 1375, as copied at astroneemo.net
      // ("กาลโยค", กฏเกณฑ์การให้ฤกษ์แบบไทย).
      {"wikipedia 1375", 1375, KalayogaKind::Thongchai, 5, 1, 10, 1, 13},
      {"wikipedia 1375", 1375, KalayogaKind::Athibodi, 1, 3, 1, 7, 19},
      {"wikipedia 1375", 1375, KalayogaKind::Ubat, 4, 8, 9, 0, 12},
      {"wikipedia 1375", 1375, KalayogaKind::Lokawinat, 3, 7, 11, 11, 5},
      // The Wikipedia article's worked อุบาทว์ of จ.ศ. 1369: 13692 gives
      // weekday 7 (remainder 0), ยาม 4, ฤกษ์ 3, sign 0, ดิถี 12.
      {"wikipedia 1369", 1369, KalayogaKind::Ubat, 7, 4, 3, 0, 12},
      // The Songkran announcement of 2555 (จ.ศ. 1374): วันจันทร์ ธงชัย,
      // วันเสาร์ อธิบดี, วันอาทิตย์ อุบาทว์, วันจันทร์ โลกาวินาศ
      // (mahathaturadio.blogspot.com/2012/04/songkran-2555.html).
      {"songkran 2555", 1374, KalayogaKind::Thongchai, 2, -1, -1, -1, -1},
      {"songkran 2555", 1374, KalayogaKind::Athibodi, 7, -1, -1, -1, -1},
      {"songkran 2555", 1374, KalayogaKind::Ubat, 1, -1, -1, -1, -1},
      {"songkran 2555", 1374, KalayogaKind::Lokawinat, 2, -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + std::string(KalayogaKey(c.kind)));
    const KalayogaBase b = KalayogaOfYear(c.cs)[c.kind];
    EXPECT_EQ(b.Weekday, c.weekday);
    if (c.yam < 0) continue;
    EXPECT_EQ(b.Yam, c.yam);
    EXPECT_EQ(b.Mansion, c.mansion);
    EXPECT_EQ(b.Sign, c.sign);
    EXPECT_EQ(b.Tithi, c.tithi);
  }
}

TEST(Kalayoga, TheYearChangesOnTheDayOfThaloengSokAndMarksItsWeekdays) {
  // Wikipedia: the table of 1386 is in use from 16 April 2567 to 15 April 2568.
  EXPECT_EQ(Day(15, 4, 2567).YearKalayoga.CsYear, 1385);
  EXPECT_EQ(Day(16, 4, 2567).YearKalayoga.CsYear, 1386);
  EXPECT_EQ(Day(15, 4, 2568).YearKalayoga.CsYear, 1386);
  EXPECT_EQ(Day(16, 4, 2568).YearKalayoga.CsYear, 1387);
  // In 1386 Tuesday is ธงชัย (3), Thursday อธิบดี (5), Monday อุบาทว์ (2)
  // and Saturday โลกาวินาศ (7); every day of a week carries exactly its own.
  const struct {
    int day;
    std::vector<DayMark> kalayoga;
  } week[] = {
      {5, {}},                      // Sunday 5 May 2567
      {6, {DayMark::Ubat}},         // Monday
      {7, {DayMark::Thongchai}},    // Tuesday
      {8, {}},                      // Wednesday
      {9, {DayMark::Athibodi}},     // Thursday
      {10, {}},                     // Friday
      {11, {DayMark::Lokawinat}},   // Saturday
  };
  for (const auto& w : week) {
    SCOPED_TRACE(w.day);
    const AlmanacDay d = Day(w.day, 5, 2567);
    std::vector<DayMark> got;
    for (DayMark m : d.Marks)
      if (m <= DayMark::Lokawinat) got.push_back(m);
    EXPECT_EQ(got, w.kalayoga);
  }
}

// ------------------------------------------------------------ สงกรานต์
TEST(NewYear, ThaloengSokAndSongkranFallOnTheAnnouncedDaysAndClocks) {
  const struct {
    const char* source;
    int d, m, yBE;
    Observance what;
    const char* clock;  // the announced clock of เถลิงศก, to the minute
  } cases[] = {
      // mahathaturadio.blogspot.com/2012/04/songkran-2555.html: มหาสงกรานต์
      // 13 April 2555; จ.ศ. 1374 begins 15 April at 23:43:48.
      {"2555", 13, 4, 2555, Observance::Songkran, ""},
      {"2555", 15, 4, 2555, Observance::ThaloengSok, "23:43:48"},
      // tna.mcot.net/tna-409677 (ประกาศสงกรานต์ 2563): 13 April.
      {"2563", 13, 4, 2563, Observance::Songkran, ""},
      // kroobannok.com/7920 (ประกาศสงกรานต์ 2552): 14 April, at 01:13:14,
      // so in the night of the 13th by the astrological day.
      {"2552", 14, 4, 2552, Observance::Songkran, ""},
      // vajirayana.org, ประกาศสงกรานต์ ปีชวดฉศก (จ.ศ. 1226): เถลิงศก on
      // Wednesday, "บ่าย ๔ โมงแล้วกับ ๓๙ นาที".
      {"ปีชวดฉศก", 13, 4, 2407, Observance::ThaloengSok, "16:39"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const AlmanacDay day = Day(c.d, c.m, c.yBE);
    ASSERT_TRUE(Has(day, c.what)) << day.Day << "/" << day.Month;
    if (c.what == Observance::ThaloengSok) {
      EXPECT_EQ(day.ThaloengSokClock.substr(0, std::string(c.clock).size()), c.clock);
    }
    // No other day of those weeks has it.
    for (int k = -3; k <= 3; ++k) {
      if (k == 0) continue;
      EXPECT_FALSE(Has(AlmanacDayOf(SharedEphemeris(), day.Jdn + k, {}), c.what)) << k;
    }
  }
  EXPECT_EQ(Day(13, 4, 2407).Weekday, 3);
}

// ------------------------------------------------------------ ดิถี marks
TEST(TithiMarks, TheVersesOfTheGoodDaysAndTheForbiddenDaysHold) {
  auto lunar = [](int month, bool waxing, int day) {
    LunarDate l;
    l.Month = month;
    l.Waxing = waxing;
    l.Day = day;
    return l;
  };
  const struct {
    const char* why;
    LunarDate lunar;
    int weekday, sunSign;
    std::vector<DayMark> marks;
  } cases[] = {
      // watthakhanun.com (horasadhome.com/rerg.html): "เสาร์สิบห้า" is
      // มหาสิทธิโชค, "เสาร์ห้า" อมฤตโชค, "จันทร์ห้า" สิทธิโชค, "พุธสอง" อมฤตโชค.
      {"saturday 15", lunar(6, true, 15), 6, 0, {DayMark::MahaSiddhiChok}},
      {"saturday 5", lunar(1, false, 5), 6, 1, {DayMark::AmritChok, DayMark::RachaChok}},
      {"monday 5", lunar(11, true, 5), 1, 1, {DayMark::SiddhiChok}},
      {"wednesday 2", lunar(7, false, 2), 3, 1, {DayMark::AmritChok}},
      // Friday carries no ดิถีพิฆาต; Sunday 12 does.
      {"sunday 12", lunar(3, true, 12), 0, 1, {DayMark::Phikhat}},
      {"friday 12", lunar(3, true, 12), 5, 1, {}},
      // mahamongkol.com/m/tag.php?id=321: "เดือน ๖ เดือน ๓ ห้าม ๔ ค่ำ …
      // ห้ามทั้งขึ้น ทั้งแรม"; with the Sun in มีน (2) no sign form.
      {"month 6, 4th", lunar(6, false, 4), 2, 11, {DayMark::MahaSunMonth, DayMark::RiangMon}},
      // อายกรรมพลาย of เดือน ๓ is 4, 5, 6, of เดือน ๕ 13, 14, 15; ดิถีเรียงหมอน แรม ๑๔.
      {"month 3, 4th", lunar(3, true, 4), 5, 11, {DayMark::MahaSunMonth, DayMark::Ayakam1}},
      {"month 5, 14th", lunar(5, false, 14), 1, 0, {DayMark::Ayakam2, DayMark::RiangMon}},
      // ดิถีเรียงหมอน is ขึ้น ๗ but not แรม ๗.
      {"waxing 7", lunar(12, true, 7), 1, 5, {DayMark::RiangMon}},
      {"waning 7", lunar(12, false, 7), 1, 5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(TithiMarks(c.lunar, c.weekday, c.sunSign), c.marks);
  }
}

// The royal calendar of ร.ศ. 115 (1896) (th.wikisource.org, "หน้า:กม ร ๕ -
// ๒๔๓๙.pdf/10") gives the Sun's entries on the reckoning: กันย์ on Tuesday
// 15 September "เช้า ๓ โมงกับ ๓๖ นาที" (09:36), ตุลย์ on 15 October at 20:24,
// พิจิก on 14 November at 18:48, ธนู on 14 December at 06:24; the day's
// sign (read at the day's end) changes on each of those days.
TEST(TithiMarks, TheSunsSignByTheReckoningChangesAsTheRoyalCalendarOf1896Says) {
  AlmanacDaySettings s;
  s.System = PositionSystem::Suriyayatra;
  const struct {
    int d, m, sign;
  } cases[] = {
      {14, 9, 4}, {15, 9, 5}, {14, 10, 5}, {15, 10, 6}, {13, 11, 6}, {14, 11, 7}, {13, 12, 7}, {14, 12, 8},
  };
  for (const auto& c : cases) EXPECT_EQ(Day(c.d, c.m, 2439, s).SunSign, c.sign) << c.d << "/" << c.m;
}

// The same page lists its ดิถีมหาสูญ by the Sun's sign for July to November
// 1896. Those on days whose lunar date this calendar shares are marked;
// four more (16 July, 30 September, 3 and 30 November) fall a day later
// than this calendar's 6, 8, 12 and 10 ค่ำ: there the 1896 calendar
// counted its days differently.
TEST(TithiMarks, MahaSunByTheSunMarksTheRoyalCalendarsDaysOf1896) {
  AlmanacDaySettings s;
  s.System = PositionSystem::Suriyayatra;
  const std::pair<int, int> published[] = {{30, 7}, {18, 8}, {2, 9}, {14, 10}, {18, 10}, {14, 11}};
  for (const auto& [d, m] : published) EXPECT_TRUE(Has(Day(d, m, 2439, s), DayMark::MahaSunSun)) << d << "/" << m;
  // The mark follows the sign: 13 November (ขึ้น ๙, ตุลย์) has none.
  EXPECT_FALSE(Has(Day(13, 11, 2439, s), DayMark::MahaSunSun));
}

// ------------------------------------------------------------ วันพระ
TEST(HolyDays, TheLastDayIsWaning14InA29DayMonthAnd15InA30DayMonth) {
  // Lunar year 2025: เดือนอ้าย (29 days) and เดือนยี่ (30 days).
  auto day = [](int month, bool waxing, int d) {
    LunarDate l;
    l.Year = 2025;
    l.Month = month;
    l.Waxing = waxing;
    l.Day = d;
    const auto jdn = DayOfLunarDate(l);
    EXPECT_TRUE(jdn.has_value());
    return AlmanacDayOf(SharedEphemeris(), jdn.value_or(0), {});
  };
  const struct {
    int month;
    bool waxing;
    int d;
    bool holy;
  } cases[] = {
      {1, true, 8, true},   {1, true, 15, true}, {1, false, 8, true}, {1, false, 14, true},
      {1, true, 7, false},  {1, false, 13, false}, {2, false, 14, false}, {2, false, 15, true},
      {2, true, 14, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + (c.waxing ? " ขึ้น " : " แรม ") + std::to_string(c.d));
    EXPECT_EQ(day(c.month, c.waxing, c.d).HolyDay, c.holy);
  }
  LunarDate none;
  none.Year = 2025;
  none.Month = 1;
  none.Waxing = false;
  none.Day = 15;
  EXPECT_FALSE(DayOfLunarDate(none).has_value()) << "เดือนอ้าย has 29 days";
}

TEST(HolyDays, ObservancesFollowTheExtraMonth) {
  const struct {
    const char* source;
    int d, m, yBE;
    Observance o;
  } cases[] = {
      // Bank of Thailand holidays 2566 (mekhanews.com, 15 July 2022): Monday
      // 6 March, a year of two eighth months, so เดือน ๔.
      {"bot 2566", 6, 3, 2566, Observance::MakhaBucha},
      // Royal Gazette holidays of the specialised financial institutions
      // 2564 (chay-dan.com): Friday 26 February.
      {"gazette 2564", 26, 2, 2564, Observance::MakhaBucha},
      // komchadluek.net/kom-lifestyle/general-knowledge/574834: 22 May 2567.
      {"komchadluek 2567", 22, 5, 2567, Observance::VisakhaBucha},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_TRUE(Has(Day(c.d, c.m, c.yBE), c.o));
    EXPECT_FALSE(Has(Day(c.d - 1, c.m, c.yBE), c.o));
  }
  // 2023 has two eighth months: the retreat follows the second.
  LunarDate l;
  l.Year = 2023;
  l.Month = 8;
  l.Waxing = true;
  l.Day = 15;
  const auto first8 = DayOfLunarDate(l);
  l.SecondEighth = true;
  const auto second8 = DayOfLunarDate(l);
  ASSERT_TRUE(first8 && second8);
  EXPECT_TRUE(AlmanacDayOf(SharedEphemeris(), *first8, {}).Observances.empty());
  EXPECT_TRUE(Has(AlmanacDayOf(SharedEphemeris(), *second8, {}), Observance::AsalhaBucha));
  EXPECT_TRUE(Has(AlmanacDayOf(SharedEphemeris(), *second8 + 1, {}), Observance::KhaoPhansa));
}

// ------------------------------------------------------------ ฤกษ์
TEST(Mansions, NathiBatAndGroupsFollowTheArcs) {
  const struct {
    double lon;
    int mansion, nathi, bat;
  } cases[] = {
      {0.0, 1, 0, 1},
      {13.0 + 1.0 / 3.0, 2, 0, 1},          // 13°20′ begins ภรณี
      {6.0 + 2.0 / 3.0, 1, 30, 3},           // half way: นาที 30, บาท 3
      {3.0 + 1.0 / 3.0 - 1e-9, 1, 14, 1},    // the last of บาท 1
      {359.999, 27, 59, 4},
      {-0.5, 27, 57, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lon);
    const MansionMoment m = MansionOfLongitude(c.lon);
    EXPECT_EQ(m.Mansion, c.mansion);
    EXPECT_EQ(m.Nathi, c.nathi);
    EXPECT_EQ(m.Bat, c.bat);
  }
  // A ฤกษ์ is บูรณ exactly when its four บาท lie in one sign.
  for (int n = 1; n <= 27; ++n) {
    const int startSign = (n - 1) * 800 / 1800, endSign = (n * 800 - 1) / 1800;
    EXPECT_EQ(MansionWhole(n), startSign == endSign) << n;
  }
  EXPECT_EQ(MansionGroupOf(1), 0);
  EXPECT_EQ(MansionGroupOf(12), 2);
  EXPECT_EQ(MansionGroupOf(27), 8);
  EXPECT_EQ(MansionGroupName(0), "ทลิทโท");
}

// Each entry's clock minute is the first at which the Moon, read from the
// ephemeris (or the reckoning), stands in the ฤกษ์; the minute before it
// still stands in the one before. The day is covered without gap.
TEST(Mansions, EntryTimesAreTheEphemerisesToTheMinute) {
  for (const PositionSystem system : {PositionSystem::Lahiri, PositionSystem::Suriyayatra}) {
    AlmanacDaySettings s;
    s.System = system;
    for (const auto& [d, m, y] : {std::tuple{1, 1, 2568}, std::tuple{17, 12, 2569}, std::tuple{29, 2, 2567}}) {
      SCOPED_TRACE(std::to_string(d) + "/" + std::to_string(m) + " " + std::string(SystemKey(system)));
      const AlmanacDay day = Day(d, m, y, s);
      ASSERT_FALSE(day.Mansions.empty());
      EXPECT_EQ(day.Mansions.front().FromMinute, 0);
      EXPECT_EQ(day.Mansions.back().ToMinute, 1440);
      const double midnight = static_cast<double>(day.Jdn) - 0.5 - 7.0 / 24.0;
      for (std::size_t i = 0; i < day.Mansions.size(); ++i) {
        const MansionEntry& e = day.Mansions[i];
        if (i > 0) {
          EXPECT_EQ(day.Mansions[i - 1].ToMinute, e.FromMinute);
          EXPECT_EQ(e.Mansion, day.Mansions[i - 1].Mansion % 27 + 1);
        }
        if (!e.EnteredToday) continue;
        const double at = midnight + e.FromMinute / 1440.0 + 1e-7;
        EXPECT_EQ(MansionAtInstant(SharedEphemeris(), at, system).Mansion, e.Mansion);
        EXPECT_EQ(MansionAtInstant(SharedEphemeris(), at - 1.0 / 1440, system).Mansion % 27 + 1, e.Mansion);
        EXPECT_NEAR(e.FromJd, midnight + e.FromMinute / 1440.0, 1.0 / 1440);
      }
    }
  }
}

// ------------------------------------------------------------ ยาม
TEST(Yam, WatchesFollowThePublishedTableAndSplitDaylightAtSunrise) {
  // thaiza.com/horoscope/content/278709: the first day watch of Sunday …
  // Saturday is 1 … 7, the second 6 7 1 2 3 4 5.
  for (int w = 0; w < 7; ++w) {
    const YamTable t = YamOfWeekday(w);
    EXPECT_EQ(t.Day[0].Planet, w + 1);
    EXPECT_EQ(t.Day[1].Planet, (w + 5) % 7 + 1);
    EXPECT_EQ(t.Day[7].Planet, w + 1);
    EXPECT_EQ(t.Night[7].Planet, w + 1);
  }
  const YamTable sunday = YamOfWeekday(0);
  const int dayPlanets[] = {1, 6, 4, 2, 7, 5, 3, 1};
  const int nightPlanets[] = {1, 5, 2, 6, 3, 7, 4, 1};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(sunday.Day[static_cast<std::size_t>(i)].Planet, dayPlanets[i]);
    EXPECT_EQ(sunday.Night[static_cast<std::size_t>(i)].Planet, nightPlanets[i]);
    EXPECT_EQ(sunday.Day[static_cast<std::size_t>(i)].StartMinute, 360 + 90 * i);
    EXPECT_EQ(sunday.Night[static_cast<std::size_t>(i)].StartMinute, 1080 + 90 * i);
  }
  EXPECT_EQ(sunday.Day[0].Name, "สุริชะ");
  EXPECT_EQ(sunday.Night[1].Name, "ชีโว");
  EXPECT_EQ(YamOfWeekday(3).Night[0].Name, "พุโธ") << "Wednesday night starts with พุธ";
  // With the sunrise start: 06:10 to 18:10 gives 90-minute day watches,
  // and a night to 06:12 next morning 90¼ minutes.
  const YamTable bySun = YamOfWeekday(1, 370, 1090, 1440 + 372);
  EXPECT_EQ(bySun.Day[0].StartMinute, 370);
  EXPECT_EQ(bySun.Day[4].StartMinute, 730);
  EXPECT_EQ(bySun.Night[0].StartMinute, 1090);
  EXPECT_EQ(bySun.Night[4].StartMinute, 1090 + 361);
  AlmanacDaySettings s;
  s.Start = DayStart::Sunrise;
  const AlmanacDay day = Day(21, 6, 2568, s);
  ASSERT_TRUE(day.SunriseMinute && day.SunsetMinute);
  EXPECT_EQ(day.Yam.Day[0].StartMinute, *day.SunriseMinute);
  EXPECT_EQ(day.Yam.Night[0].StartMinute, *day.SunsetMinute);
}

TEST(Kalakini, TheNativesDayIsTheLastOfTheTaksaCircle) {
  // born on → กาลกิณี: อาทิตย์ → ศุกร์, จันทร์ → อาทิตย์, อังคาร → จันทร์,
  // พุธ → อังคาร, พฤหัส → เสาร์, ศุกร์ → พุธกลางคืน, เสาร์ → พุธ,
  // พุธกลางคืน → พฤหัส (the ทักษา circle counted back one from the birth planet).
  const int expected[] = {5, 0, 1, 2, 6, 7, 3, 4};
  for (int w = 0; w < 8; ++w) EXPECT_EQ(KalakiniWeekday(w), expected[w]) << w;
  AlmanacDaySettings s;
  s.NativeKalakini = 5;
  EXPECT_TRUE(Has(Day(12, 12, 2568, s), DayMark::Kalakini));   // a Friday
  EXPECT_FALSE(Has(Day(13, 12, 2568, s), DayMark::Kalakini));  // Saturday
}

TEST(AlmanacDay, MonthsHaveTheirDaysAndTheAstrologicalWeekdayStartsTheNightBefore) {
  EXPECT_EQ(AlmanacMonth(SharedEphemeris(), 2, 2567, {}).size(), 29u);
  EXPECT_EQ(AlmanacMonth(SharedEphemeris(), 12, 2568, {}).size(), 31u);
  const AlmanacDay thursday = Day(18, 12, 2568);
  EXPECT_EQ(thursday.Weekday, 4);
  EXPECT_EQ(thursday.AstroWeekday, WednesdayNight);
  AlmanacDaySettings midnight;
  midnight.Start = DayStart::Midnight;
  EXPECT_EQ(Day(18, 12, 2568, midnight).AstroWeekday, 4);
  // October 1582 goes from Thursday 4 (Julian) to Friday 15 (Gregorian).
  EXPECT_EQ(AlmanacMonth(SharedEphemeris(), 10, 2125, {}).size(), 21u);
  const AlmanacDay reform = Day(15, 10, 2125);
  EXPECT_EQ(reform.Jdn, JdnOfCivilDate(4, 10, 2125) + 1);
  EXPECT_EQ(reform.Weekday, 5);
  EXPECT_EQ(ClockText(1440), "24:00");
  EXPECT_EQ(ClockText(65), "01:05");
}

// Until 1940 the Buddhist year began on 1 April (the new year moved to
// 1 January in 1941, B.E. 2484): B.E. 2482 ran from April 1939 to March
// 1940, as the chart's dates read it. JDNs and weekdays of the Gregorian
// calendar (JDN 2451545 is Saturday 1 January 2000).
TEST(AlmanacDay, DatesBeforeB_E_2484ReadTheBuddhistYearFromApril) {
  const struct {
    int d, m, yearBE;
    std::int64_t jdn;
    int weekday;
  } cases[] = {
      {31, 12, 2482, 2429629, 0},  // Sunday 31 December 1939
      {1, 1, 2482, 2429630, 1},    // Monday 1 January 1940
      {29, 2, 2482, 2429689, 4},   // Thursday 29 February 1940, a leap day
      {1, 4, 2483, 2429721, 1},    // Monday 1 April 1940
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + "/" + std::to_string(c.m) + "/" + std::to_string(c.yearBE));
    EXPECT_EQ(JdnOfCivilDate(c.d, c.m, c.yearBE), c.jdn);
    const AlmanacDay day = AlmanacDayOf(SharedEphemeris(), c.jdn, {});
    EXPECT_EQ(day.Weekday, c.weekday);
    EXPECT_EQ(day.Day, c.d);
    EXPECT_EQ(day.Month, c.m);
    EXPECT_EQ(day.YearBE, c.yearBE);
  }
  const auto february = AlmanacMonth(SharedEphemeris(), 2, 2482, {});
  ASSERT_EQ(february.size(), 29u);
  EXPECT_EQ(february.front().Jdn, 2429661);
  EXPECT_EQ(february.back().YearBE, 2482);
}

}  // namespace
}  // namespace tavorin
