// SPDX-License-Identifier: AGPL-3.0-or-later
// A full cast (entry texts to computed record) against a bare loop of the
// same ephemeris calls, to see what the chart work adds.
#include <benchmark/benchmark.h>

#include "Calpl.h"

namespace {

using namespace tavorin;

Ephelon& Eph() {
  static Ephelon eph;
  return eph;
}

TChartEntry Entry() {
  TChartEntry e;
  e.Name = "ทดสอบ";
  e.DateText = "07/01/2567";
  e.TimeText = " 9.05.07";
  e.ZoneText = "7.00H";
  e.LatText = "13.45N";
  e.LongText = "100.30E";
  e.Place = "กรุงเทพฯ";
  return e;
}

void BM_Cast(benchmark::State& state) {
  const TChartEntry e = Entry();
  for (auto _ : state) benchmark::DoNotOptimize(CastChart(e, NodeChoice::Mean, Eph()));
}
BENCHMARK(BM_Cast);

void BM_BareEphemerisCalls(benchmark::State& state) {
  TChartWin c;
  c.Entry = Entry();
  ReadChartEntry(c);
  ComputeDays(c);
  Ephelon& eph = Eph();
  const double d = c.Day2000;
  // The calls of a cast, in the cast's order, with nothing else.
  for (auto _ : state) {
    benchmark::DoNotOptimize(eph.CalcAyanamsa(c.UtDay));
    const double eps = eph.CalcObliquity(c.UtDay);
    const double st = eph.CalcSiderealTime(c.UtWholeDay, c.UtHours, c.Longitude);
    benchmark::DoNotOptimize(eph.CalcMidheaven(st, eps));
    benchmark::DoNotOptimize(eph.CalcAscendant(st, eps, c.Latitude));
    for (double day : {d, d + 1}) {
      const OuterTerms t = eph.CalcOuterTerms(day);
      const SunResult sun = eph.CalcSun(day);
      benchmark::DoNotOptimize(eph.CalcTrueNode(c.UtWholeDay + (day - d), c.UtHours));
      benchmark::DoNotOptimize(eph.CalcMars(day, sun.longitude, sun.terms.S2));
      benchmark::DoNotOptimize(eph.CalcMercury(day, sun.longitude, sun.terms.S2));
      benchmark::DoNotOptimize(eph.CalcJupiter(day, sun.longitude, sun.terms.S2, t));
      benchmark::DoNotOptimize(eph.CalcVenus(day, sun.longitude, sun.terms.S2));
      benchmark::DoNotOptimize(eph.CalcSaturn(day, sun.longitude, sun.terms.S2, t));
      benchmark::DoNotOptimize(eph.CalcUranus(day, sun.longitude, sun.terms.S2, t.T2));
      benchmark::DoNotOptimize(eph.CalcNeptune(day, sun.longitude, sun.terms.S2));
      benchmark::DoNotOptimize(eph.CalcPluto(day, sun.longitude, sun.terms.S2));
    }
    benchmark::DoNotOptimize(eph.CalcMoon(d, 0, {}));
    benchmark::DoNotOptimize(CalcKetu(c.UtDay));
  }
}
BENCHMARK(BM_BareEphemerisCalls);

}  // namespace
