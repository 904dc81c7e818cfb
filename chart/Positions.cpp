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

std::string MotionMark(double today, double tomorrow) { return std::string(MotionMarkFor(today, tomorrow)); }

}  // namespace

std::string_view MotionMarkFor(double today, double tomorrow) {
  return MovesBackwards(today, tomorrow) ? MotionRetrograde : MotionDirect;
}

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
  // 7-10, 12, 14. The Sun, Moon, nodes and planets, all of today first and
  // then all of tomorrow: the ephemeris keeps the Earth of the last instant,
  // so grouping by day saves recomputing it for every body.
  const OuterTerms t = eph.CalcOuterTerms(d);
  const SunResult sun = eph.CalcSun(d);
  chart.Bodies[Sun].Tropical = sun.longitude;
  // The true node at the chart instant (the universal date and hours).
  const double nodeDay = chart.UtWholeDay;
  chart.TrueNode = eph.CalcTrueNode(nodeDay, chart.UtHours);
  chart.MeanNodeMotion = MotionRetrograde;
  struct Planet {
    int body;
    double (*calc)(Ephelon&, double d, const SunResult&, const OuterTerms&);
  };
  static constexpr Planet planets[] = {
      {Mars, [](Ephelon& e, double d, const SunResult& s,
                const OuterTerms&) { return e.CalcMars(d, s.longitude, s.terms.S2); }},
      {Mercury, [](Ephelon& e, double d, const SunResult& s,
                   const OuterTerms&) { return e.CalcMercury(d, s.longitude, s.terms.S2); }},
      {Jupiter, [](Ephelon& e, double d, const SunResult& s,
                   const OuterTerms& t) { return e.CalcJupiter(d, s.longitude, s.terms.S2, t); }},
      {Venus, [](Ephelon& e, double d, const SunResult& s,
                 const OuterTerms&) { return e.CalcVenus(d, s.longitude, s.terms.S2); }},
      {Saturn, [](Ephelon& e, double d, const SunResult& s,
                  const OuterTerms& t) { return e.CalcSaturn(d, s.longitude, s.terms.S2, t); }},
      {Uranus, [](Ephelon& e, double d, const SunResult& s,
                  const OuterTerms& t) { return e.CalcUranus(d, s.longitude, s.terms.S2, t.T2); }},
      {Neptune, [](Ephelon& e, double d, const SunResult& s,
                   const OuterTerms&) { return e.CalcNeptune(d, s.longitude, s.terms.S2); }},
      {Pluto, [](Ephelon& e, double d, const SunResult& s,
                 const OuterTerms&) { return e.CalcPluto(d, s.longitude, s.terms.S2); }},
  };
  for (const auto& p : planets)
    chart.Bodies[static_cast<std::size_t>(p.body)].Tropical = p.calc(eph, d, sun, t);
  // Tomorrow, for the motion marks.
  const OuterTerms t1 = eph.CalcOuterTerms(d + 1);
  const SunResult sun1 = eph.CalcSun(d + 1);
  chart.TrueNodeMotion = MotionMark(chart.TrueNode, eph.CalcTrueNode(nodeDay + 1, chart.UtHours));
  for (const auto& p : planets) {
    const auto i = static_cast<std::size_t>(p.body);
    chart.Motion[i] = MotionMark(chart.Bodies[i].Tropical, p.calc(eph, d + 1, sun1, t1));
  }
  // The Moon last: its computation does not share the Earth of the planets.
  const MoonResult moon = eph.CalcMoon(d, sun.longitude, sun.terms);
  chart.Bodies[Moon].Tropical = moon.longitude;
  chart.MeanNode = moon.meanNode;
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
