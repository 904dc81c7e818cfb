// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Arculet.h"
#include "Calpl.h"

namespace tavorin {
namespace {

constexpr double ArcSec = 1.0 / 3600;

TChartEntry Entry(const char* date, const char* time, const char* zone = "7.00H", const char* lat = "13.45N",
                  const char* lon = "100.30E") {
  TChartEntry e;
  e.Name = "ทดสอบ";
  e.DateText = date;
  e.TimeText = time;
  e.ZoneText = zone;
  e.LatText = lat;
  e.LongText = lon;
  e.Place = "กรุงเทพฯ";
  return e;
}

class Cast : public ::testing::Test {
 protected:
  Ephelon eph;
};

// Whole charts cast from entered texts, checked against the apparent
// longitudes of Meeus, Astronomical Algorithms (2nd ed.). The instants are
// 0h TD of the examples less Delta T (IERS: 58.6 s in April, 58.8 s in
// October, 58.9 s in December 1992), written as Bangkok clock time
// (7.00H), to the whole second.
TEST_F(Cast, WholeChartsMatchPublishedPositions) {
  struct Case {
    const char* date;
    const char* time;
    int body;
    double tropical;
    double tolerance;
    int sign;  // of the published longitude less the ayanamsa of about 23.8°
    const char* source;
  } cases[] = {
      {"13/10/2535", "06.59.01", Sun, 199 + 54.0 / 60 + 21.818 / 3600, 1 * ArcSec, 5, "Meeus example 25.b"},
      {"12/04/2535", "06.59.01", Moon, 133.167265, 10 * ArcSec, 3, "Meeus example 47.a"},
      {"20/12/2535", "06.59.01", Venus, 313.08102, 3 * ArcSec, 9, "Meeus example 33.a"},
  };
  for (const auto& c : cases) {
    const TChartWin chart = CastChart(Entry(c.date, c.time), NodeChoice::True, eph);
    ASSERT_TRUE(chart.Computed);
    EXPECT_FALSE(chart.Shown);
    const TBodyLong& b = chart.Bodies[static_cast<std::size_t>(c.body)];
    EXPECT_NEAR(b.Tropical, c.tropical, c.tolerance) << c.source;
    double sidereal = c.tropical - chart.Ayanamsa;
    Norm360(sidereal);
    EXPECT_NEAR(b.Sidereal, sidereal, c.tolerance) << c.source;
    EXPECT_EQ(chart.Sign[static_cast<std::size_t>(c.body)], c.sign) << c.source;
  }
}

// Stations of 2024 from the published almanacs (e.g. the U.S. Naval
// Observatory's Astronomical Phenomena for 2024): Mercury stationary on
// 1 and 25 April, Saturn on 29 June and 15 November.
TEST_F(Cast, RetrogradeMarksFollowTheStations) {
  struct Case {
    const char* date;
    int body;
    const char* motion;
  } cases[] = {
      {"20/03/2567", Mercury, "  "}, {"10/04/2567", Mercury, " พ"}, {"05/05/2567", Mercury, "  "},
      {"01/04/2567", Saturn, "  "},  {"01/08/2567", Saturn, " พ"},  {"01/12/2567", Saturn, "  "},
  };
  for (const auto& c : cases) {
    const TChartWin chart = CastChart(Entry(c.date, "12.00.00"), NodeChoice::True, eph);
    EXPECT_EQ(chart.Motion[static_cast<std::size_t>(c.body)], c.motion) << c.date << " body " << c.body;
  }
}

TEST_F(Cast, FixedPointsAndMarksOfEveryCast) {
  const TChartWin c = CastChart(Entry("07/01/2567", " 9.05.07"), NodeChoice::True, eph);
  EXPECT_EQ(c.Bodies[AriesPoint].Tropical, 0);
  double aries = 360 - c.Ayanamsa;
  Norm360(aries);
  EXPECT_DOUBLE_EQ(c.Bodies[AriesPoint].Sidereal, aries);
  double ketu = c.Bodies[Ketu].Sidereal + c.Ayanamsa;
  Norm360(ketu);
  EXPECT_DOUBLE_EQ(c.Bodies[Ketu].Tropical, ketu);
  for (int b : {0, 1, 2, 3, 4, 11}) EXPECT_EQ(c.Motion[static_cast<std::size_t>(b)], "  ") << b;
  for (const auto& b : c.Bodies) {
    EXPECT_GE(b.Sidereal, 0);
    EXPECT_LT(b.Sidereal, 360);
  }
  // Every shown body's symbol stands once in the layout.
  for (int b = FirstShownBody; b <= LastShownBody; ++b)
    EXPECT_EQ(std::count(c.SignLayout.begin(), c.SignLayout.end(), BodySymbolChar(b)), 1) << b;
}

TEST_F(Cast, RahuIsTheTrueOrTheMeanNode) {
  const TChartWin t = CastChart(Entry("07/01/2567", "12.00.00"), NodeChoice::True, eph);
  const TChartWin m = CastChart(Entry("07/01/2567", "12.00.00"), NodeChoice::Mean, eph);
  EXPECT_DOUBLE_EQ(t.Bodies[Rahu].Tropical, t.TrueNode);
  EXPECT_EQ(t.Motion[Rahu], t.TrueNodeMotion);
  EXPECT_DOUBLE_EQ(m.Bodies[Rahu].Tropical, m.MeanNode);
  EXPECT_EQ(m.Motion[Rahu], " พ");
  EXPECT_EQ(m.MeanNodeMotion, " พ");
  // The node switch is reversible.
  TChartWin back = m;
  SetTrueNode(back);
  EXPECT_DOUBLE_EQ(back.Bodies[Rahu].Sidereal, t.Bodies[Rahu].Sidereal);
  EXPECT_EQ(back.SignLayout, t.SignLayout);
}

TEST(Motion, TheDaysChangeIsTakenTheShortWayRound) {
  struct Case {
    double today, tomorrow;
    const char* mark;
  } cases[] = {
      {359.9, 0.1, "  "}, {0.1, 359.9, " พ"}, {10.0, 10.0, "  "}, {10.0, 9.9, " พ"}, {10.0, 10.1, "  "},
      {-0.1, 0.1, "  "},  // a range of -180..180 would do the same
  };
  for (const auto& c : cases) EXPECT_EQ(MotionMarkFor(c.today, c.tomorrow), c.mark) << c.today << " " << c.tomorrow;
}

// Neptune crossed 0 degrees tropical, moving forwards, at the end of March
// 2025; on that day a plain comparison of the two numbers would call it
// retrograde.
TEST_F(Cast, ABodyCrossingZeroDegreesForwardsIsDirect) {
  int crossing = 0;
  for (int day = DayNumber(20, 3, 2025); day <= DayNumber(10, 4, 2025) && !crossing; ++day) {
    const double d = day - 36524.0;
    if (eph.CalcNeptune(d, 0, 0) > 359 && eph.CalcNeptune(d + 1, 0, 0) < 1) crossing = day;
  }
  ASSERT_NE(crossing, 0);
  // The chart at 0h UT of that day, at Greenwich; its date text is found by
  // reading candidate texts.
  TChartWin chart;
  for (int dd = 1; dd <= 31; ++dd) {
    for (int mm : {3, 4}) {
      char text[32];
      std::snprintf(text, sizeof text, "%02d/%02d/2568", dd, mm);
      TChartWin probe;
      probe.Entry = Entry(text, "00.00.00", "0.00H", "0.00N", "0.00E");
      ReadChartEntry(probe);
      ComputeDays(probe);
      if (probe.CivilDayNumber == crossing) chart = CastChart(probe.Entry, NodeChoice::True, eph);
    }
  }
  ASSERT_TRUE(chart.Computed);
  EXPECT_GT(chart.Bodies[Neptune].Tropical, 359);
  EXPECT_EQ(chart.Motion[Neptune], "  ");
}

// 03.00.00 at 7.00H is 20.00 UT of the day before: the true node belongs to
// that universal instant, not to 20.00 UT of the civil date.
TEST_F(Cast, TheTrueNodeIsTakenAtTheChartInstant) {
  const TChartWin c = CastChart(Entry("07/01/2567", "03.00.00"), NodeChoice::True, eph);
  ASSERT_EQ(c.UtWholeDay, c.CivilDayNumber - 1);
  EXPECT_DOUBLE_EQ(c.TrueNode, eph.CalcTrueNode(c.UtWholeDay, c.UtHours));
  EXPECT_GT(std::fabs(c.TrueNode - eph.CalcTrueNode(c.CivilDayNumber, c.UtHours)), 1e-4);
}

TEST_F(Cast, AFailedCastLeavesTheRecordAsItWas) {
  TChartWin chart = CastChart(Entry("07/01/2567", "12.00.00"), NodeChoice::True, eph);
  const TChartWin before = chart;
  try {
    chart = CastChart(Entry("01/01/9543", "12.00.00"), NodeChoice::True, eph);
    ADD_FAILURE() << "year 9000 was reckoned";
  } catch (const Failure& e) {
    // The failure names the date as the user entered it.
    EXPECT_EQ(e.info().kind, FailureKind::EphemerisRange);
    EXPECT_EQ(e.info().date, "01/01/9543");
  }
  EXPECT_EQ(chart.Entry, before.Entry);
  EXPECT_EQ(chart.UtDay, before.UtDay);
  EXPECT_EQ(chart.SignLayout, before.SignLayout);
}

// A record with chosen sidereal longitudes, for the layout and node rules.
TChartWin Synthetic(std::initializer_list<std::pair<int, double>> longitudes) {
  TChartWin c;
  for (int b = 0; b < BodyCount; ++b) c.Bodies[static_cast<std::size_t>(b)].Sidereal = 200;  // ตุลย์
  for (auto [b, lon] : longitudes) c.Bodies[static_cast<std::size_t>(b)].Sidereal = lon;
  PlaceSymbols(c);
  CalcDerivations(c);
  return c;
}

TEST(Layout, TheAscendantTakesItsSignsFirstSlot) {
  const TChartWin c = Synthetic({{Ascendant, 5}, {Sun, 10}});
  EXPECT_EQ(c.SignLayout[45 - 1], U'ล');  // row 3, column 9
  EXPECT_EQ(c.SignLayout[46 - 1], U'๑');  // row 3, column 10
}

TEST(Layout, ThirteenBodiesInOneSignAreAllPlacedInsideTheLayout) {
  TChartWin c;
  for (auto& b : c.Bodies) b.Sidereal = 100;  // all in กรกฎ
  PlaceSymbols(c);
  ASSERT_EQ(c.SignLayout.size(), 216u);
  for (int b = FirstShownBody; b <= LastShownBody; ++b) {
    const auto pos = c.SignLayout.find(BodySymbolChar(b));
    ASSERT_NE(pos, std::u32string::npos) << b;
    const auto& slots = SlotTable[3];
    EXPECT_NE(std::find(slots.begin(), slots.end(), static_cast<int>(pos) + 1), slots.end()) << b;
  }
  EXPECT_EQ(std::count_if(c.SignLayout.begin(), c.SignLayout.end(), [](char32_t ch) { return ch != U' '; }), 13);
}

TEST(Node, TheMeanNodeIsUsedEverywhereOnceChosen) {
  // True node at 29.5 (end of เมษ), mean node at 31.0 (พฤษภ), no ayanamsa.
  TChartWin c = Synthetic({});
  c.TrueNode = 29.5;
  c.MeanNode = 31.0;
  c.TrueNodeMotion = "  ";
  c.MeanNodeMotion = " พ";
  SetTrueNode(c);
  EXPECT_EQ(c.Sign[Rahu], 0);
  EXPECT_EQ(c.SignLayout[45 - 1], U'๘');
  SetMeanNode(c);
  EXPECT_EQ(c.Sign[Rahu], 1);
  EXPECT_EQ(c.Dignity[Rahu], "นิจ");
  EXPECT_EQ(c.Motion[Rahu], " พ");
  EXPECT_EQ(c.SignLayout[42 - 1], U'๘');  // first slot of พฤษภ
  EXPECT_EQ(std::count(c.SignLayout.begin(), c.SignLayout.end(), U'๘'), 1);
}

}  // namespace
}  // namespace tavorin
