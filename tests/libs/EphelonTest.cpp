// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "Arculet.h"
#include "Ephelon.h"
#include "ReadOnceStream.h"

namespace tavorin {
namespace {

constexpr double ArcSec = 1.0 / 3600;

// Day2000 of an instant given in dynamical time (TD), with Delta T in
// seconds. Delta T for 1992 from the IERS table of Delta T (58.3 s at
// 1992.0, 59.1 s at 1993.0), interpolated to the month.
double Day2000FromTd(double jdTd, double deltaTSeconds) { return jdTd - deltaTSeconds / 86400 - 2451543.5; }

TEST(DayNumber, CountsFromTheFirstOfJanuary1900) {
  struct Case {
    int d, m, y, n;
  } cases[] = {
      {1, 1, 1900, 1},     {31, 12, 1899, 0},  {1, 3, 1900, 60},  // 1900 is not a leap year
      {1, 1, 2000, 36525},  // JD 2451544.5 - 2415019.5
      {29, 2, 2000, 36584}, {1, 3, 2000, 36585}, {7, 1, 2024, 45297},
      {15, 10, 1582, -115859},  // first day of the Gregorian calendar: JD 2299160.5
  };
  for (const auto& c : cases) EXPECT_EQ(DayNumber(c.d, c.m, c.y), c.n) << c.d << "/" << c.m << "/" << c.y;
  EXPECT_EQ(NodeDayNumber(8, 1, 2024), NodeDayNumber(7, 1, 2024) + 1);
}

// Dates before 15 October 1582 are Julian. The Julian days (0h UT, so
// DayNumber = JD - 2415019.5 with the day fraction taken off) are Meeus's
// worked examples and table of chapter 7, Astronomical Algorithms (2nd ed.,
// 1998): Example 7.a, 7.b and the list under "Some examples".
TEST(DayNumber, CountsJulianDatesBeforeTheGregorianReform) {
  struct Case {
    int d, m, y;
    double jd;  // at 0h
  } cases[] = {
      {4, 10, 1957, 2436116.31 - 0.81},  // Example 7.a (Gregorian)
      {1, 1, 1600, 2305447.5},           // Gregorian side of the change
      {15, 10, 1582, 2299160.5},         // the first Gregorian day
      {4, 10, 1582, 2299159.5},          // the last Julian day: the day before
      {27, 1, 333, 1842713.0 - 0.5},     // Example 7.b (Julian)
      {10, 4, 837, 2026871.8 - 0.3},
      {31, 12, -123, 1676496.5},
      {1, 1, -122, 1676497.5},
      {29, 2, -1000, 1355866.5},  // a Julian leap day in a year the Gregorian rule skips
      {12, 7, -1000, 1356001.0 - 0.5},
      {1, 1, -4712, 0.0 - 0.5},
  };
  for (const auto& c : cases) {
    const int n = DayNumber(c.d, c.m, c.y);
    EXPECT_DOUBLE_EQ(n + 2415019.5, c.jd) << c.d << "/" << c.m << "/" << c.y;
    // And back: every day count names the date it came from.
    EXPECT_EQ(DateOfDayNumber(n), (CivilDay{c.d, c.m, c.y})) << n;
  }
  EXPECT_EQ(DayNumber(15, 10, 1582), GregorianReformDay);
  EXPECT_TRUE(IsJulianDate(14, 10, 1582));
  EXPECT_FALSE(IsJulianDate(15, 10, 1582));
  // 1500 is a leap year of the Julian calendar, 1700 is not a Gregorian one.
  EXPECT_TRUE(IsCivilLeapYear(1500));
  EXPECT_FALSE(IsCivilLeapYear(1700));
  EXPECT_TRUE(IsCivilLeapYear(1600));
}

TEST(DayNumber, DateOfDayNumberInvertsItAcrossTheCenturies) {
  for (long long n = -2500000; n <= 3000000; n += 97) {
    const CivilDay d = DateOfDayNumber(n);
    ASSERT_EQ(DayNumber(d.day, d.month, d.year), n) << d.day << "/" << d.month << "/" << d.year;
  }
}

// Ketu of the Thai reckoning on the UT + 6h42m clock. No almanac printing
// these values has been found: they hold the rule's epoch (the count
// starting 345 days after JD 1954167) and its period of 679 days in place,
// across a sign boundary to the minute. The สุริยยาตร์ tables of
// tests/suriya print a Ketu 24' further on, the same count taken 3/4 day
// later.
TEST(Ketu, MatchesTheAlmanacCheckValues) {
  struct Case {
    int d, m, y, hh, mm;
    const char* expected;
  } cases[] = {
      {14, 10, 1975, 1, 5, "0.06.53"},  {14, 10, 1991, 1, 5, "4.28.26"},  {14, 12, 1991, 1, 5, "3.26.06"},
      {14, 10, 2026, 22, 45, "7.00.00"}, {14, 10, 2026, 22, 46, "6.29.59"},
  };
  for (const auto& c : cases) {
    const double local = DayNumber(c.d, c.m, c.y) + (c.hh + c.mm / 60.0) / 24;
    const double U = local - (6 + 42.0 / 60) / 24;
    EXPECT_EQ(FormatLongitude(CalcKetu(U)), c.expected) << c.d << "/" << c.m << "/" << c.y;
  }
}

TEST(Ketu, MovesBackwardsAboutOneSignIn57DaysAlsoBeforeItsEpoch) {
  for (double U : {-40000.0, 0.0, 45000.0}) {
    double step = CalcKetu(U + 56.6) - CalcKetu(U);
    Norm360(step);
    EXPECT_NEAR(step, 330, 0.1) << U;  // -30 degrees
    const double k = CalcKetu(U);
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 360);
    EXPECT_DOUBLE_EQ(k * 60, std::round(k * 60));  // whole arcminutes
  }
}

class EphelonFiles : public ::testing::Test {
 protected:
  Ephelon eph;
};

TEST_F(EphelonFiles, UsesTheDataFiles) {
  EXPECT_EQ(eph.Source(), EphemerisSource::Files);
  EXPECT_TRUE(eph.Warning().empty());
}

// Lahiri ayanamsa for 2000 January 1, 0h UT: 23 deg 51' 11", as printed in
// the New International Ephemeris 1900-2050 (Editions St. Michel, 1993),
// quoted in Astrowiki, "Ayanamsha" (wiki.astro.com).
TEST_F(EphelonFiles, LahiriAyanamsaOnFirstJanuary2000) {
  EXPECT_NEAR(eph.CalcAyanamsa(36525), 23 + 51.0 / 60 + 11.0 / 3600, 1 * ArcSec);
}

// Apparent longitudes of date from Meeus, Astronomical Algorithms (2nd ed.).
TEST_F(EphelonFiles, SunMoonAndVenusMatchPublishedApparentLongitudes) {
  // Example 25.b: Sun, 1992 October 13.0 TD: 199 deg 54' 21.818".
  EXPECT_NEAR(eph.CalcSun(Day2000FromTd(2448908.5, 58.8)).longitude, 199 + 54.0 / 60 + 21.818 / 3600,
              1 * ArcSec);
  // Example 47.a: Moon, 1992 April 12.0 TD: 133.167265 deg (its series is good to about 10").
  EXPECT_NEAR(eph.CalcMoon(Day2000FromTd(2448724.5, 58.6), 0, {}).longitude, 133.167265, 10 * ArcSec);
  // Example 33.a: Venus, 1992 December 20.0 TD: 313.08102 deg.
  EXPECT_NEAR(eph.CalcVenus(Day2000FromTd(2448976.5, 58.9), 0, 0), 313.08102, 3 * ArcSec);
}

// The almanac's motion operation gives the very longitudes a cast uses,
// and a speed that is the rate of change of that longitude (a central
// difference over two minutes), negative while the body is retrograde.
TEST_F(EphelonFiles, MotionGivesTheCastsLongitudeAndItsRate) {
  using MB = Ephelon::MovingBody;
  const double d = 9000.25;  // 2024 August 23, 6h UT
  const double jd = d + 2451543.5;
  const SunResult sun = eph.CalcSun(d);
  const struct {
    MB body;
    double castLongitude;
  } cases[] = {
      {MB::Sun, sun.longitude},
      {MB::Moon, eph.CalcMoon(d, sun.longitude, sun.terms).longitude},
      {MB::Mercury, eph.CalcMercury(d, sun.longitude, sun.terms.S2)},  // retrograde 5 to 28 August 2024
      {MB::Saturn, eph.CalcSaturn(d, sun.longitude, sun.terms.S2, {})},
      {MB::TrueNode, eph.CalcTrueNode(std::floor(d) + 36524, 6.0)},
  };
  for (const auto& c : cases) {
    const auto m = eph.CalcMotion(c.body, jd);
    EXPECT_DOUBLE_EQ(m.longitude, c.castLongitude) << static_cast<int>(c.body);
    const double h = 1.0 / 1440;
    double diff = eph.CalcMotion(c.body, jd + h).longitude - eph.CalcMotion(c.body, jd - h).longitude;
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    EXPECT_NEAR(m.speed, diff / (2 * h), 1e-3 + 1e-3 * std::abs(m.speed)) << static_cast<int>(c.body);
  }
  EXPECT_LT(eph.CalcMotion(MB::Mercury, jd).speed, 0);
  EXPECT_LT(eph.CalcMotion(MB::MeanNode, jd).speed, 0);
}

TEST_F(EphelonFiles, SiderealTimeAnglesAndObliquityAreConsistent) {
  // Meeus Example 12.a: 1987 April 10, 0h UT, mean sidereal time at
  // Greenwich 13h10m46.3668s; apparent differs by the equation of the
  // equinoxes (-0.2317 s).
  const int day = DayNumber(10, 4, 1987);
  const double st = eph.CalcSiderealTime(day, 0, 0);
  EXPECT_NEAR(st / 15, 13 + 10.0 / 60 + 46.1351 / 3600, 0.01 / 3600);
  EXPECT_NEAR(eph.CalcSiderealTime(day, 0, 100.5) - st, 100.5, 1e-9);
  // Meeus Example 22.a: true obliquity 1987 April 10, 0h TD: 23 deg 26' 36.850".
  EXPECT_NEAR(eph.CalcObliquity(day), 23 + 26.0 / 60 + 36.850 / 3600, 0.05 * ArcSec);
  // With the sidereal time at 0 the midheaven is at 0; on the equator the
  // ascendant is then 90 degrees on.
  EXPECT_NEAR(eph.CalcMidheaven(0, 23.44), 0, 1e-9);
  EXPECT_NEAR(eph.CalcAscendant(0, 23.44, 0), 90, 1e-9);
}

TEST_F(EphelonFiles, ADateOutsideTheDataFilesFailsWithAClearError) {
  const double year7000 = 4277000.0 - 2451543.5;
  try {
    eph.CalcSun(year7000);
    FAIL() << "no error";
  } catch (const Failure& e) {
    EXPECT_EQ(e.info().kind, FailureKind::EphemerisRange);
    // JD 4277000.0 is 4 December 6997 at noon, Gregorian (Meeus,
    // Astronomical Algorithms, ch. 7, the method of calculating the
    // calendar date from the JD).
    EXPECT_EQ(e.info().date.substr(0, 10), "6997-12-04") << e.info().date;
    EXPECT_NE(std::string(e.what()).find("outside the range of the ephemeris data files"), std::string::npos)
        << e.what();
  }
}

#ifdef TAVORIN_SWE_FOPEN_HOOK
// The library is linked with its file opening routed through the program, so
// that each block of its data files is asked of the system once rather than
// at every few bytes. Should a new version of the library open its files
// another way, they would no longer be among the program's streams.
TEST_F(EphelonFiles, ReadsItsDataFilesThroughTheProgramsStreams) {
  const int before = ReadOnceStreamsOpened();
  eph.CalcSun(-91312.5);  // 1750: sepl_12.se1, not the file of 2000 the probe opened
  eph.CalcMoon(-91312.5, 0, {});  // semo_12.se1
  EXPECT_EQ(ReadOnceStreamsOpened(), before + 2);
}
#endif

TEST_F(EphelonFiles, OnlyOneOwnerAtATime) { EXPECT_THROW(Ephelon second, std::logic_error); }

TEST(EphelonAnalytic, AMissingDataDirectoryIsReportedNotHidden) {
  Ephelon eph("/nonexistent/ephemeris");
  EXPECT_EQ(eph.Source(), EphemerisSource::Analytic);
  EXPECT_NE(eph.Warning().find("/nonexistent/ephemeris"), std::string::npos);
  EXPECT_EQ(eph.WarningInfo().kind, FailureKind::EphemerisFilesMissing);
  EXPECT_EQ(eph.WarningInfo().file, "/nonexistent/ephemeris");
  // It still computes, from the analytic theory: the Sun to within an arcminute.
  EXPECT_NEAR(eph.CalcSun(Day2000FromTd(2448908.5, 58.8)).longitude, 199.906, 1.0 / 60);
}

}  // namespace
}  // namespace tavorin
