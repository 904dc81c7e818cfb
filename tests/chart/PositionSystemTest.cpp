// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "Calpl.h"
#include "Failure.h"
#include "PositionSystem.h"

namespace tavorin {
namespace {

TChartEntry BangkokEntry(const char* date, const char* time) {
  TChartEntry e;
  e.Name = "ทดสอบ";
  e.DateText = date;
  e.TimeText = time;
  e.ZoneText = "7.00H";
  e.LatText = "13.45N";
  e.LongText = "100.30E";
  e.Place = "กรุงเทพฯ";
  return e;
}

double Place(int sign1, int degree, int minute) { return (sign1 - 1) * 30 + degree + minute / 60.0; }

TEST(PositionSystem, KeysAndNamesBothWays) {
  for (const PositionSystem s : {PositionSystem::Lahiri, PositionSystem::Suriyayatra})
    EXPECT_EQ(SystemFromKey(SystemKey(s)), s);
  EXPECT_FALSE(SystemFromKey("Lahiri").has_value());
  EXPECT_FALSE(SystemFromKey("").has_value());
  EXPECT_NE(SystemThaiName(PositionSystem::Lahiri), SystemThaiName(PositionSystem::Suriyayatra));
}

// 6 December 2497 at 00.18 (UTC+7) is 24:00 Bangkok mean time of 5 December
// 1954, the moment of the published daily table (ปฏิทินโหราศาสตร์ไทย
// สุริยยาตร์, astro.meemodel.com /พศ2497/ธันวาคม/, day 5): อาทิตย์ 8 19°30′,
// พฤหัส 4 7°46′, เสาร์ 7 20°35′, ราหู 9 13°3′, เกตุ 3 25°46′, มฤตยู 4 6°30′.
TEST(PositionSystem, ASuriyayatraChartCarriesTheReckonedPlacesAndTheirDerivations) {
  Ephelon eph;
  const TChartEntry e = BangkokEntry("06/12/2497", "00.18.00");
  const TChartWin lahiri = CastChart(e, NodeChoice::True, eph);
  TChartWin chart = CastChart(e, NodeChoice::True, eph, PositionSystem::Suriyayatra);
  EXPECT_EQ(lahiri.System, PositionSystem::Lahiri);
  ASSERT_EQ(chart.System, PositionSystem::Suriyayatra);

  const struct {
    int body;
    double place;
  } published[] = {{Sun, Place(8, 19, 30)},    {Jupiter, Place(4, 7, 46)}, {Saturn, Place(7, 20, 35)},
                   {Rahu, Place(9, 13, 3)},    {Ketu, Place(3, 25, 46)},   {Uranus, Place(4, 6, 30)}};
  for (const auto& p : published) {
    const auto i = static_cast<std::size_t>(p.body);
    EXPECT_NEAR(chart.Bodies[i].Sidereal, p.place, 1e-9) << BodyNames[i];
    EXPECT_EQ(chart.Sign[i], static_cast<int>(p.place / 30)) << BodyNames[i];
  }
  // The two systems differ, and the derivations follow the places.
  EXPECT_GT(std::abs(chart.Bodies[Mercury].Sidereal - lahiri.Bodies[Mercury].Sidereal), 1.0 / 60);
  // Bodies the reckoning lacks keep the ephemeris's places.
  for (const int b : {Ascendant, Meridian, Neptune, Pluto}) {
    EXPECT_FALSE(BodyFromSystem(PositionSystem::Suriyayatra, b));
    EXPECT_DOUBLE_EQ(chart.Bodies[static_cast<std::size_t>(b)].Sidereal,
                     lahiri.Bodies[static_cast<std::size_t>(b)].Sidereal);
  }
  // Rahu and Ketu of the reckoning move backwards; the node choice does not
  // replace the reckoning's Rahu.
  EXPECT_EQ(chart.Motion[Rahu], MotionRetrograde);
  EXPECT_EQ(chart.Motion[Ketu], MotionRetrograde);
  const double rahu = chart.Bodies[Rahu].Sidereal;
  ApplyNode(chart, NodeChoice::Mean);
  EXPECT_DOUBLE_EQ(chart.Bodies[Rahu].Sidereal, rahu);
}

TEST(PositionSystem, ASuriyayatraCastBeforeTheReckoningsYearsFails) {
  Ephelon eph;
  try {
    CastChart(BangkokEntry("01/01/1790", "12.00.00"), NodeChoice::True, eph, PositionSystem::Suriyayatra);
    FAIL() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.info().kind, FailureKind::OutOfRange);
  }
}

}  // namespace
}  // namespace tavorin
