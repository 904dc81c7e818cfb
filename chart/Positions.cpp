// SPDX-License-Identifier: AGPL-3.0-or-later
// The sky of one chart: ayanamsa, houses' angles, bodies, motion, layout.
#include <cmath>

#include "Arculet.h"
#include "Calpl.h"

namespace tavorin {
namespace {

// A body moves backwards when its longitude decreases over the next day.
// The change is taken the short way round, so that 359.9 -> 0.1 is a step
// forward; an unchanged longitude counts as direct.
bool MovesBackwards(double today, double tomorrow) {
  double change = std::fmod(tomorrow - today, 360.0);
  if (change > 180.0) change -= 360.0;
  if (change <= -180.0) change += 360.0;
  return change < 0.0;
}

std::string MotionMark(double today, double tomorrow) {
  return std::string(MovesBackwards(today, tomorrow) ? MotionRetrograde : MotionDirect);
}

void SetNode(TChartWin& chart, double node, const std::string& motion) {
  chart.Bodies[Rahu].Tropical = node;
  double sid = node - chart.Ayanamsa;
  Norm360(sid);
  chart.Bodies[Rahu].Sidereal = sid;
  chart.Motion[Rahu] = motion;
  // Everything that shows Rahu follows the node in use.
  PlaceSymbols(chart);
  CalcDerivations(chart);
}

}  // namespace

void ComputeBodies(TChartWin& chart, Ephelon& eph) {
  const double d = chart.Day2000;
  // 1, 2. Sky quantities.
  chart.Ayanamsa = eph.CalcAyanamsa(chart.UtDay);
  chart.Obliquity = eph.CalcObliquity(chart.UtDay);
  chart.SiderealTime = eph.CalcSiderealTime(chart.UtWholeDay, chart.UtHours, chart.Longitude);
  // 3. Motion marks.
  for (auto& m : chart.Motion) m = MotionDirect;
  // 4-6. Aries point, meridian, ascendant.
  chart.Bodies[AriesPoint].Tropical = 0;
  chart.Bodies[Meridian].Tropical = eph.CalcMidheaven(chart.SiderealTime, chart.Obliquity);
  chart.Bodies[Ascendant].Tropical = eph.CalcAscendant(chart.SiderealTime, chart.Obliquity, chart.Latitude);
  // 7, 8. Outer terms and the Sun, today and tomorrow.
  const OuterTerms t = eph.CalcOuterTerms(d);
  const OuterTerms t1 = eph.CalcOuterTerms(d + 1);
  const SunResult sun = eph.CalcSun(d);
  const SunResult sun1 = eph.CalcSun(d + 1);
  chart.Bodies[Sun].Tropical = sun.longitude;
  // 9. Moon and mean node.
  const MoonResult moon = eph.CalcMoon(d, sun.longitude, sun.terms);
  chart.Bodies[Moon].Tropical = moon.longitude;
  chart.MeanNode = moon.meanNode;
  // 10. True node at the chart instant (the universal date and hours).
  const double nodeDay = chart.UtWholeDay;
  chart.TrueNode = eph.CalcTrueNode(nodeDay, chart.UtHours);
  const double trueNode1 = eph.CalcTrueNode(nodeDay + 1, chart.UtHours);
  chart.TrueNodeMotion = MotionMark(chart.TrueNode, trueNode1);
  chart.MeanNodeMotion = MotionRetrograde;
  // 12, 14. Planets, each today and tomorrow.
  struct PlanetCase {
    int body;
    double today;
    double tomorrow;
  };
  const double s2 = sun.terms.S2, s2n = sun1.terms.S2;
  const PlanetCase planets[] = {
      {Mars, eph.CalcMars(d, sun.longitude, s2), eph.CalcMars(d + 1, sun1.longitude, s2n)},
      {Mercury, eph.CalcMercury(d, sun.longitude, s2), eph.CalcMercury(d + 1, sun1.longitude, s2n)},
      {Jupiter, eph.CalcJupiter(d, sun.longitude, s2, t), eph.CalcJupiter(d + 1, sun1.longitude, s2n, t1)},
      {Venus, eph.CalcVenus(d, sun.longitude, s2), eph.CalcVenus(d + 1, sun1.longitude, s2n)},
      {Saturn, eph.CalcSaturn(d, sun.longitude, s2, t), eph.CalcSaturn(d + 1, sun1.longitude, s2n, t1)},
      {Uranus, eph.CalcUranus(d, sun.longitude, s2, t.T2), eph.CalcUranus(d + 1, sun1.longitude, s2n, t1.T2)},
      {Neptune, eph.CalcNeptune(d, sun.longitude, s2), eph.CalcNeptune(d + 1, sun1.longitude, s2n)},
      {Pluto, eph.CalcPluto(d, sun.longitude, s2), eph.CalcPluto(d + 1, sun1.longitude, s2n)},
  };
  for (const auto& p : planets) {
    chart.Bodies[p.body].Tropical = p.today;
    chart.Motion[p.body] = MotionMark(p.today, p.tomorrow);
  }
  // 13. Ketu, already sidereal.
  chart.Bodies[Ketu].Sidereal = CalcKetu(chart.UtDay);
  // 11. True node into Rahu's place (its sidereal value needs the ayanamsa).
  chart.Bodies[Rahu].Tropical = chart.TrueNode;
  chart.Motion[Rahu] = chart.TrueNodeMotion;
  // 15. Sidereal conversion.
  for (int b = 0; b < BodyCount; ++b) {
    auto& body = chart.Bodies[static_cast<std::size_t>(b)];
    if (b == Ketu) {
      body.Tropical = body.Sidereal + chart.Ayanamsa;
      Norm360(body.Tropical);
    } else {
      body.Sidereal = body.Tropical - chart.Ayanamsa;
      Norm360(body.Sidereal);
    }
  }
  // 16, 17. Layout and derivations.
  PlaceSymbols(chart);
  CalcDerivations(chart);
  chart.Computed = true;
}

void SetTrueNode(TChartWin& chart) { SetNode(chart, chart.TrueNode, chart.TrueNodeMotion); }
void SetMeanNode(TChartWin& chart) { SetNode(chart, chart.MeanNode, chart.MeanNodeMotion); }

void PlaceSymbols(TChartWin& chart) {
  chart.SignLayout = EmptyLayout();
  std::array<int, 12> count{};
  for (int b = FirstShownBody; b <= LastShownBody; ++b) {
    const int s = SignOf(chart.Bodies[static_cast<std::size_t>(b)].Sidereal);
    const int k = count[static_cast<std::size_t>(s)]++;
    const int pos = SlotTable[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
    chart.SignLayout[static_cast<std::size_t>(pos - 1)] = BodySymbolChar(b);
  }
}

}  // namespace tavorin
