// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SharedEphemeris.h"
#include "Almanac.h"
#include "Arculet.h"
#include "Failure.h"

namespace tavorin {
namespace {

constexpr double Minute = 1.0 / 1440;
constexpr double Second = 1.0 / 86400;

// Julian day (UT) of a civil date and UT clock.
double Jd(int d, int m, int y, int hh = 0, int mm = 0) {
  return DayNumber(d, m, y) + 2415019.5 + (hh + mm / 60.0) / 24.0;
}

std::vector<AlmanacEvent> Only(const std::vector<AlmanacEvent>& all, EventKind kind, int body) {
  std::vector<AlmanacEvent> out;
  for (const auto& e : all)
    if (e.kind == kind && e.body == body) out.push_back(e);
  return out;
}

// ------------------------------------------------------ published values
// Each instant from a published almanac or ephemeris, converted to UT.
// Sidereal ingress times depend on the exact ayanamsa a publisher uses
// (Lahiri with or without nutation): they agree with ours to a few
// minutes, while the tropical stations and the Moon's phases agree to the
// published minute.
struct Published {
  const char* what;
  EventKind kind;
  int body;
  int sign;  // -1: not checked
  EventDirection direction;
  double jdUt;
  double tolerance;
};

TEST(AlmanacPublished, EventsMatchPublishedInstants) {
  const Published cases[] = {
      // Saturn from กุมภ์ into มีน, 29 March 2025 at 9:46 PM IST (UT+5:30):
      // dkscore.com, "Saturn's 2025 transition: Vedic insights".
      {"Saturn into Pisces", EventKind::Ingress, Saturn, 11, EventDirection::None, Jd(29, 3, 2025, 16, 16), 3 * Minute},
      // Mercury stations retrograde 1 April 2024, 6:14 pm EDT (22:14 UT),
      // at 27 Aries 13 (cafeastrology.com, "Mercury turns retrograde in
      // Aries 2024"; also 3:14 pm PDT in tracyastrosalon.blogspot.com).
      {"Mercury stations retrograde", EventKind::Station, Mercury, -1, EventDirection::Retrograde,
       Jd(1, 4, 2024, 22, 14), 2 * Minute},
      // ... and turns direct 25 April 2024, 5:54 am PDT (12:54 UT)
      // (tracyastrosalon.blogspot.com, "Mercury Retrograde April 1 - 25").
      {"Mercury stations direct", EventKind::Station, Mercury, -1, EventDirection::Direct, Jd(25, 4, 2024, 12, 54),
       2 * Minute},
      // New Moon 11 January 2024 06:58 EST and Full Moon 25 January 2024
      // 12:53 EST (in-the-sky.org, "The Moon's phases in 2024", computed
      // from NASA's DE430 ephemeris).
      {"New moon", EventKind::NewMoon, Moon, -1, EventDirection::None, Jd(11, 1, 2024, 11, 58), 1.5 * Minute},
      {"Full moon", EventKind::FullMoon, Moon, -1, EventDirection::None, Jd(25, 1, 2024, 17, 53), 1.5 * Minute},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A window of a few days around the published instant.
    const auto events = Only(FindEvents(SharedEphemeris(), c.jdUt - 3, c.jdUt + 3, {}, NodeChoice::True), c.kind, c.body);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].jdUt, c.jdUt, c.tolerance) << (events[0].jdUt - c.jdUt) / Minute << " min";
    EXPECT_EQ(events[0].direction, c.direction);
    if (c.sign >= 0) {
      EXPECT_EQ(events[0].sign, c.sign);
    }
  }
}

// Ketu by the Thai rule: the almanac's check values put Ketu at 7.00.00 at
// 22:45 and at 6.29.59 at 22:46 of 14 October 2026 on the almanac's clock
// (UT + 6h42m); so it enters ตุลย์ within that minute.
TEST(AlmanacPublished, KetuEntersLibraWithinTheAlmanacsMinute) {
  const double clock = 6 + 42.0 / 60;
  const double from = Jd(14, 10, 2026, 0, 0) + (22 + 45.0 / 60 - clock) / 24;
  const auto ketu = FindIngresses(SharedEphemeris(), Ketu, from - 20, from + 20, NodeChoice::True);
  ASSERT_EQ(ketu.size(), 1u);
  EXPECT_EQ(ketu[0].sign, 6);
  EXPECT_EQ(ketu[0].direction, EventDirection::Retrograde);
  EXPECT_GT(ketu[0].jdUt, from);
  EXPECT_LE(ketu[0].jdUt, from + Minute);
}

// ---------------------------------------------------- every instant true
// Each event checked on the ephemeris itself, by the same sidereal
// longitudes a cast uses: a second before it the old state, at it the new.
TEST(AlmanacInstants, EveryEventOfAYearIsTrueToTheSecond) {
  const double from = Jd(1, 1, 2025), to = Jd(1, 1, 2026);
  for (NodeChoice node : {NodeChoice::True, NodeChoice::Mean}) {
    const auto events = FindEvents(SharedEphemeris(), from, to, {}, node);
    ASSERT_GT(events.size(), 200u);
    for (std::size_t i = 0; i < events.size(); ++i) {
      const auto& e = events[i];
      SCOPED_TRACE(EventBodyName(e) + " " + EventName(e) + " " + std::to_string(e.jdUt));
      ASSERT_GE(e.jdUt, from);
      ASSERT_LT(e.jdUt, to);
      if (i > 0) {
        ASSERT_LE(events[i - 1].jdUt, e.jdUt);
      }
      switch (e.kind) {
        case EventKind::Ingress: {
          const int after = SignOf(SiderealLongitude(SharedEphemeris(), e.body, e.jdUt, node));
          const int before = SignOf(SiderealLongitude(SharedEphemeris(), e.body, e.jdUt - Second, node));
          EXPECT_EQ(after, e.sign);
          EXPECT_EQ(before, (e.sign + (e.direction == EventDirection::Retrograde ? 1 : 11)) % 12);
          break;
        }
        case EventKind::Station: {
          using MB = Ephelon::MovingBody;
          const MB body = e.body == Mercury  ? MB::Mercury
                          : e.body == Venus  ? MB::Venus
                          : e.body == Mars   ? MB::Mars
                          : e.body == Jupiter ? MB::Jupiter
                          : e.body == Saturn ? MB::Saturn
                          : e.body == Uranus ? MB::Uranus
                          : e.body == Neptune ? MB::Neptune
                                             : MB::Pluto;
          const double before = SharedEphemeris().CalcMotion(body, e.jdUt - Minute).speed;
          const double after = SharedEphemeris().CalcMotion(body, e.jdUt + Minute).speed;
          if (e.direction == EventDirection::Retrograde) {
            EXPECT_GT(before, 0);
            EXPECT_LT(after, 0);
          } else {
            EXPECT_LT(before, 0);
            EXPECT_GT(after, 0);
          }
          break;
        }
        case EventKind::NewMoon:
        case EventKind::FullMoon: {
          const auto elong = [&](double t) {
            double x = SharedEphemeris().CalcMotion(Ephelon::MovingBody::Moon, t).longitude -
                       SharedEphemeris().CalcMotion(Ephelon::MovingBody::Sun, t).longitude;
            Norm360(x);
            return x;
          };
          const double target = e.kind == EventKind::NewMoon ? 0 : 180;
          // The Moon gains about 0.5 arcseconds a second on the Sun.
          double off = elong(e.jdUt) - target;
          if (off > 180) off -= 360;
          EXPECT_NEAR(off, 0, 1.0 / 3600);
          break;
        }
        case EventKind::Lagna: break;
      }
    }
  }
}

// None missed: the sign of each body read every 6 hours for a year (the
// Moon every hour) changes exactly where, and as often as, the almanac
// says. The one exception allowed is a true node that crosses and
// recrosses within one step of the scan.
TEST(AlmanacInstants, NoSignChangeIsMissedOrInvented) {
  const double from = Jd(1, 6, 2025), to = Jd(1, 6, 2026);
  for (int body : IngressBodies) {
    SCOPED_TRACE(BodyNames[static_cast<std::size_t>(body)]);
    const double step = body == Moon ? 1.0 / 24 : 0.25;
    const auto events = FindIngresses(SharedEphemeris(), body, from, to, NodeChoice::Mean);
    std::size_t next = 0;
    int sign = SignOf(SiderealLongitude(SharedEphemeris(), body, from, NodeChoice::Mean));
    for (double t = from + step; t < to; t += step) {
      const int s = SignOf(SiderealLongitude(SharedEphemeris(), body, t, NodeChoice::Mean));
      if (s == sign) continue;
      ASSERT_LT(next, events.size()) << "a change near " << t << " not listed";
      EXPECT_EQ(events[next].sign, s);
      EXPECT_GT(events[next].jdUt, t - step);
      EXPECT_LE(events[next].jdUt, t);
      ++next;
      sign = s;
    }
    EXPECT_EQ(next, events.size());
  }
}

// ---------------------------------------------------- retrograde loops
// Mercury's loop of late 2025 (sidereal): into พิจิก in October, back into
// ตุลย์ while retrograde in November, and into พิจิก again in December;
// the stations fall between the second and third crossings. The last
// crossing: "Mercury will re-enter in Scorpio on 6 December 2025 at
// 8:52 pm" IST, 15:22 UT, "after a brief stay in Libra during its
// retrograde phase" (pawankaushik.com, "Mercury Transit in Scorpio 2025";
// the same time in timesbull.com, "Mercury Transit 2025"); within a day,
// as publishers' ayanamsas differ by minutes of arc.
TEST(AlmanacLoops, MercuryCrossesTheLibraScorpioBoundaryThreeTimes) {
  const auto events = FindEvents(SharedEphemeris(), Jd(15, 10, 2025), Jd(15, 12, 2025), {true, true, false}, NodeChoice::True);
  std::vector<AlmanacEvent> mercury;
  for (const auto& e : events)
    if (e.body == Mercury) mercury.push_back(e);
  ASSERT_EQ(mercury.size(), 5u);
  const struct {
    EventKind kind;
    int sign;
    EventDirection direction;
  } expected[] = {
      {EventKind::Ingress, 7, EventDirection::None},        // into พิจิก
      {EventKind::Station, 7, EventDirection::Retrograde},  // turns back in พิจิก
      {EventKind::Ingress, 6, EventDirection::Retrograde},  // back into ตุลย์
      {EventKind::Station, 6, EventDirection::Direct},      // turns forward in ตุลย์
      {EventKind::Ingress, 7, EventDirection::None},        // into พิจิก again
  };
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mercury[i].kind, expected[i].kind);
    EXPECT_EQ(mercury[i].sign, expected[i].sign);
    EXPECT_EQ(mercury[i].direction, expected[i].direction);
  }
  EXPECT_NEAR(mercury[4].jdUt, Jd(6, 12, 2025, 15, 22), 1.0);
}

// Jupiter enters กรกฎ in October 2025, falls back into มิถุน while
// retrograde in December, and enters กรกฎ again in 2026: "Jupiter enters
// Cancer (Karka) on 18 Oct 2025 at 19:47 IST", "Retrograde back into
// Gemini 5 Dec 2025 at 17:25 IST", "Jupiter will enter into Cancer on
// 2 June 2026" (askmahdeva.com, "Jupiter Transit through Gemini Results –
// 14 May 2025 to 2 June 2026"; the first two also in hindustantimes.com,
// 19 October 2025, and freepressjournal.in, 5 December 2025). IST is UT
// + 5.30; within a day, as publishers' ayanamsas differ.
TEST(AlmanacLoops, JupiterReturnsToGeminiAndLeavesItAgain) {
  const auto jupiter = FindIngresses(SharedEphemeris(), Jupiter, Jd(1, 10, 2025), Jd(1, 10, 2026), NodeChoice::True);
  ASSERT_EQ(jupiter.size(), 3u);
  EXPECT_NEAR(jupiter[0].jdUt, Jd(18, 10, 2025, 14, 17), 1.0);
  EXPECT_NEAR(jupiter[1].jdUt, Jd(5, 12, 2025, 11, 55), 1.0);
  EXPECT_NEAR(jupiter[2].jdUt, Jd(2, 6, 2026, 12, 0), 1.5);  // the day only
  EXPECT_EQ(jupiter[0].sign, 3);
  EXPECT_EQ(jupiter[1].sign, 2);
  EXPECT_EQ(jupiter[1].direction, EventDirection::Retrograde);
  EXPECT_EQ(jupiter[2].sign, 3);
  EXPECT_EQ(jupiter[2].direction, EventDirection::None);
}

// Saturn entered กุมภ์ in April 2022, fell back into มกร while retrograde
// and entered กุมภ์ again on 17 January 2023 (agresarbharat.com, "Shani
// gochar 2023"; sojournwithsan.com, "Saturn transit into Aquarius, 17th
// January 2023", India time).
TEST(AlmanacLoops, SaturnEntersAquariusTwiceAcrossItsLoopOf2022) {
  const auto saturn = FindIngresses(SharedEphemeris(), Saturn, Jd(1, 1, 2022), Jd(1, 6, 2023), NodeChoice::True);
  ASSERT_EQ(saturn.size(), 3u);
  const int months[] = {4, 7, 1};
  const int signs[] = {10, 9, 10};
  for (std::size_t i = 0; i < 3; ++i) {
    const AlmanacClock t = LocalClock(saturn[i].jdUt, 5.5, true);
    EXPECT_EQ(t.month, months[i]) << i;
    EXPECT_EQ(saturn[i].sign, signs[i]) << i;
    EXPECT_EQ(saturn[i].direction, i == 1 ? EventDirection::Retrograde : EventDirection::None) << i;
  }
  EXPECT_EQ(LocalDateText(LocalClock(saturn[2].jdUt, 5.5, true)), "17/01/2566");
}

// --------------------------------------------------------- range edges
// Split a range anywhere, even exactly at an event: the two halves hold
// every event of the whole once, the split event in the later half.
TEST(AlmanacEdges, SplittingARangeNeitherLosesNorRepeatsAnEvent) {
  const double from = Jd(1, 3, 2025), to = Jd(1, 5, 2025);
  const auto whole = FindEvents(SharedEphemeris(), from, to, {}, NodeChoice::True);
  ASSERT_GT(whole.size(), 20u);
  for (double split : {whole[7].jdUt, whole[12].jdUt, 0.5 * (from + to)}) {
    SCOPED_TRACE(split);
    auto first = FindEvents(SharedEphemeris(), from, split, {}, NodeChoice::True);
    const auto second = FindEvents(SharedEphemeris(), split, to, {}, NodeChoice::True);
    for (const auto& e : first) EXPECT_LT(e.jdUt, split);
    ASSERT_FALSE(second.empty());
    EXPECT_GE(second.front().jdUt, split);
    first.insert(first.end(), second.begin(), second.end());
    ASSERT_EQ(first.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_EQ(first[i].kind, whole[i].kind) << i;
      EXPECT_EQ(first[i].body, whole[i].body) << i;
      EXPECT_NEAR(first[i].jdUt, whole[i].jdUt, 1e-6) << i;
    }
  }
}

TEST(AlmanacEdges, AnEmptyOrReversedSpanHoldsNothingAndKindsFilter) {
  const double t = Jd(1, 1, 2025);
  EXPECT_TRUE(FindEvents(SharedEphemeris(), t, t, {}, NodeChoice::True).empty());
  EXPECT_TRUE(FindEvents(SharedEphemeris(), t + 1, t, {}, NodeChoice::True).empty());
  const auto moons = FindEvents(SharedEphemeris(), t, t + 60, {false, false, true}, NodeChoice::True);
  ASSERT_EQ(moons.size(), 4u);  // two new and two full moons in 60 days
  for (const auto& e : moons) EXPECT_TRUE(e.kind == EventKind::NewMoon || e.kind == EventKind::FullMoon);
  for (std::size_t i = 1; i < moons.size(); ++i) EXPECT_NE(moons[i].kind, moons[i - 1].kind);
}

// Ketu keeps the Thai rule's even pace: 360 degrees in 679 days in whole
// arcminutes, so one sign every 679/12 days, and always backwards.
TEST(AlmanacKetu, SignChangesComeEvery679TwelfthsOfADayBackwards) {
  const auto ketu = FindIngresses(SharedEphemeris(), Ketu, Jd(1, 1, 2024), Jd(1, 1, 2027), NodeChoice::True);
  ASSERT_GE(ketu.size(), 19u);
  for (std::size_t i = 1; i < ketu.size(); ++i) {
    EXPECT_NEAR(ketu[i].jdUt - ketu[i - 1].jdUt, 679.0 / 12, Minute) << i;
    EXPECT_EQ(ketu[i].sign, (ketu[i - 1].sign + 11) % 12);
    // The step is exact: a hundredth of a second before, the old sign.
    EXPECT_EQ(SignOf(CalcKetu(ketu[i].jdUt - 2415019.5 - Second / 100)), (ketu[i].sign + 1) % 12);
  }
}

// ------------------------------------------------------------- lagna
// The oblique ascension of an ecliptic longitude at latitude phi:
// right ascension less the ascensional difference asin(tan phi tan dec)
// (J. Meeus, Astronomical Algorithms, 2nd ed., ch. 13 for the ecliptic to
// equatorial conversion). A sign rises while the sidereal time sweeps the
// difference of the oblique ascensions of its ends.
double ObliqueAscension(double lambda, double eps, double phi) {
  const double d2r = M_PI / 180;
  const double ra = std::atan2(std::sin(lambda * d2r) * std::cos(eps * d2r), std::cos(lambda * d2r)) / d2r;
  const double dec = std::asin(std::sin(eps * d2r) * std::sin(lambda * d2r));
  return ra - std::asin(std::tan(phi * d2r) * std::tan(dec)) / d2r;
}

TEST(AlmanacLagna, RisingTimesFollowTheObliqueAscensions) {
  const struct {
    const char* place;
    double lat, lon;
  } places[] = {{"Bangkok", 13.75, 100.5}, {"Helsinki, where มีน rises in minutes", 60.17, 24.93}};
  const double day = Jd(1, 1, 2025) - 7.0 / 24;  // local midnight, zone 7.00H
  for (const auto& p : places) {
    SCOPED_TRACE(p.place);
    const auto times = FindLagnaTimes(SharedEphemeris(), day, day + 1, p.lat, p.lon);
    ASSERT_GE(times.size(), 12u);
    ASSERT_LE(times.size(), 13u);
    double shortest = 1;
    const double aya = SharedEphemeris().CalcAyanamsa(day - 2415019.5);
    const double eps = SharedEphemeris().CalcObliquity(day - 2415019.5);
    for (std::size_t i = 0; i < times.size(); ++i) {
      const auto& e = times[i];
      EXPECT_EQ(SignOf(SiderealAscendant(SharedEphemeris(), e.jdUt, p.lat, p.lon)), e.sign);
      EXPECT_EQ(SignOf(SiderealAscendant(SharedEphemeris(), e.jdUt - Second, p.lat, p.lon)), (e.sign + 11) % 12);
      if (i == 0) continue;
      ASSERT_EQ(e.sign, (times[i - 1].sign + 1) % 12);
      const double rose = e.jdUt - times[i - 1].jdUt;
      shortest = std::min(shortest, rose);
      // The sign that just rose, from its tropical ends.
      const double start = 30.0 * times[i - 1].sign + aya;
      double sweep = ObliqueAscension(start + 30, eps, p.lat) - ObliqueAscension(start, eps, p.lat);
      Norm360(sweep);
      const double expected = sweep / 360.98564736629;  // the sidereal time's degrees a day
      EXPECT_NEAR(rose, expected, 0.5 * Minute) << SignNames[static_cast<std::size_t>(times[i - 1].sign)];
    }
    if (p.lat > 50) {
      EXPECT_LT(shortest, 30 * Minute);
    }
  }
}

TEST(AlmanacLagna, BeyondThePolarCircleTheTableIsRefused) {
  try {
    FindLagnaTimes(SharedEphemeris(), Jd(1, 1, 2025), Jd(2, 1, 2025), 70.0, 25.0);
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.info().kind, FailureKind::LagnaPolarLatitude);
  }
  EXPECT_NO_THROW(FindLagnaTimes(SharedEphemeris(), Jd(1, 1, 2025), Jd(2, 1, 2025), -MaxLagnaLatitude, 25.0));
}

// ------------------------------------------------------------- ranges
TEST(AlmanacRange, BadRangesFailWithTheirOwnKind) {
  const struct {
    const char* what;
    double from, to;
    FailureKind kind;
  } cases[] = {
      {"the end before the start", Jd(2, 1, 2025), Jd(1, 1, 2025), FailureKind::AlmanacRangeReversed},
      {"a day more than 100 years", Jd(1, 1, 1950), Jd(1, 1, 1950) + MaxAlmanacSpanDays + 1,
       FailureKind::AlmanacRangeTooLong},
      // The data files end in the year 5400.
      {"beyond the ephemeris", Jd(1, 1, 5420), Jd(2, 1, 5420), FailureKind::EphemerisRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      CheckAlmanacRange(SharedEphemeris(), c.from, c.to, "a", "b");
      ADD_FAILURE() << "accepted";
    } catch (const Failure& f) {
      EXPECT_EQ(f.info().kind, c.kind);
    }
  }
  EXPECT_NO_THROW(CheckAlmanacRange(SharedEphemeris(), Jd(1, 1, 2025), Jd(1, 1, 2025), "a", "a"));
  EXPECT_NO_THROW(CheckAlmanacRange(SharedEphemeris(), Jd(1, 1, 1950), Jd(1, 1, 1950) + MaxAlmanacSpanDays, "a", "b"));
}

// ------------------------------------------------------------- listing
// A one-day query holds that local day whole, from midnight to midnight,
// the lagna entries merged with the rest in time order.
TEST(AlmanacList, ADayIsWholeInItsZoneAndTheLagnaMergesInOrder) {
  AlmanacQuery q;
  q.fromText = q.toText = "14/04/2568";
  q.zoneText = "7.00H";
  q.lagna = true;
  q.latitude = 13.75;
  q.longitude = 100.5;
  const auto events = ListAlmanac(SharedEphemeris(), q);
  const double midnight = LocalMidnightJd("14/04/2568", "7.00H");
  int lagna = 0, sun = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_GE(events[i].jdUt, midnight);
    EXPECT_LT(events[i].jdUt, midnight + 1);
    if (i > 0) {
      EXPECT_LE(events[i - 1].jdUt, events[i].jdUt);
    }
    lagna += events[i].kind == EventKind::Lagna;
    sun += events[i].kind == EventKind::Ingress && events[i].body == Sun;
  }
  EXPECT_GE(lagna, 12);
  EXPECT_EQ(sun, 1);  // Mesha Sankranti, 14 April 2025 03:30 IST (bharatarticles.com)

  q.fromText = "31/02/2568";
  q.fromName = "ตั้งแต่วันที่";
  try {
    ListAlmanac(SharedEphemeris(), q);
    ADD_FAILURE() << "accepted";
  } catch (const Failure& f) {
    // Told as a day that does not exist, not as a wrong form: February 2025
    // has 28 days (2568 BE is 2025 CE).
    EXPECT_EQ(f.info().kind, FailureKind::EntryTextBad);
    EXPECT_EQ(f.info().cause, FailureCause::DateNoSuchDay);
    EXPECT_EQ(f.info().count, 28);
    EXPECT_EQ(f.info().field, "ตั้งแต่วันที่");
  }
}

// ------------------------------------------------------------- clock
TEST(AlmanacClock, LocalTextsRoundIngressesUpAndReadBackAsTheCastDoes) {
  // 1 January 2025 00:00 in zone 7.00H is 31 December 2024 17:00 UT.
  const double midnight = LocalMidnightJd("01/01/2568", "7.00H");
  EXPECT_DOUBLE_EQ(midnight, Jd(31, 12, 2024, 17, 0));
  EXPECT_DOUBLE_EQ(ZoneHours("-5.30H"), -5.5);
  const struct {
    double jd;
    bool up;
    const char* date;
    const char* time;
  } cases[] = {
      {midnight, false, "01/01/2568", " 0.00.00"},
      {midnight + 0.4 * Second, true, "01/01/2568", " 0.00.01"},
      {midnight + 0.4 * Second, false, "01/01/2568", " 0.00.00"},
      {midnight - 0.4 * Second, true, "01/01/2568", " 0.00.00"},
      {midnight - 0.6 * Second, false, "31/12/2567", "23.59.59"},
      {midnight + 1 - 0.2 * Second, true, "02/01/2568", " 0.00.00"},  // a rounded-up second that ends the day
      {Jd(15, 2, 1940, 5, 0), false, "15/02/2482", "12.00.00"},    // January to March of 1940: BE = CE + 542
  };
  for (const auto& c : cases) {
    const AlmanacClock t = LocalClock(c.jd, 7.0, c.up);
    EXPECT_EQ(LocalDateText(t), c.date) << c.time;
    EXPECT_EQ(LocalTimeText(t), c.time) << c.date;
  }
}

// A chart cast at the clock the almanac shows for an ingress already has
// the body in its new sign.
TEST(AlmanacClock, ACastAtTheShownClockShowsTheNewSign) {
  const double from = LocalMidnightJd("01/03/2568", "7.00H");
  const auto events = FindEvents(SharedEphemeris(), from, from + 20, {true, false, false}, NodeChoice::True);
  ASSERT_GT(events.size(), 8u);
  for (const auto& e : events) {
    const AlmanacClock t = LocalClock(e.jdUt, 7.0, RoundsUp(e));
    TChartEntry entry;
    entry.DateText = LocalDateText(t);
    entry.TimeText = LocalTimeText(t);
    entry.ZoneText = "7.00H";
    entry.LatText = "13.45N";
    entry.LongText = "100.30E";
    const TChartWin chart = CastChart(entry, NodeChoice::True, SharedEphemeris());
    EXPECT_EQ(SignOf(chart.Bodies[static_cast<std::size_t>(e.body)].Sidereal), e.sign)
        << EventBodyName(e) << " " << entry.DateText.str() << entry.TimeText.str();
  }
}

TEST(AlmanacText, ExportLinesUpThaiColumnsAndMarksRetrogradeIngresses) {
  const std::vector<AlmanacEvent> events = {
      {EventKind::Ingress, Mercury, 6, EventDirection::Retrograde, Jd(23, 11, 2025, 14, 37)},
      {EventKind::FullMoon, Moon, 1, EventDirection::None, Jd(5, 12, 2025, 23, 14)},
      {EventKind::Station, Saturn, 11, EventDirection::Direct, Jd(28, 11, 2025, 3, 51)},
  };
  const std::string text = AlmanacText(events, 7.0, "ปฏิทินโหร", "กรุงเทพฯ 7.00H");
  EXPECT_EQ(text,
            "ปฏิทินโหร\n"
            "กรุงเทพฯ 7.00H\n"
            "\n"
            // Columns two cells apart, by the cells the text takes on
            // screen: the vowels and tone marks above and below take none.
            "วันที่         เวลา      ดาว   เหตุการณ์  ราศี\n"
            "23/11/2568  21.37.01  พุธ    ย้ายราศี   ตุลย์ (พักร์)\n"
            "06/12/2568   6.14.00  จันทร์  จันทร์เพ็ญ  พฤษภ\n"
            "28/11/2568  10.51.00  เสาร์  เลิกพักร์   มีน\n");
}

}  // namespace
}  // namespace tavorin
