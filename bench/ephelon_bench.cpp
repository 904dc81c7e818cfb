// SPDX-License-Identifier: AGPL-3.0-or-later
// Times of the ephemeris layer's operations, one instant of 2024.
#include <benchmark/benchmark.h>

#include "Ephelon.h"

namespace {

using tavorin::Ephelon;
constexpr double D = 8772.25;  // Day2000 of 2024-01-07 06:00 UT
constexpr double U = D + 36524;

Ephelon& Eph() {
  static Ephelon eph;
  return eph;
}

void BM_Sun(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Eph().CalcSun(D));
}
BENCHMARK(BM_Sun);

void BM_Moon(benchmark::State& state) {
  const auto sun = Eph().CalcSun(D);
  for (auto _ : state) benchmark::DoNotOptimize(Eph().CalcMoon(D, sun.longitude, sun.terms));
}
BENCHMARK(BM_Moon);

void BM_Pluto(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Eph().CalcPluto(D, 0, 0));
}
BENCHMARK(BM_Pluto);

void BM_Ayanamsa(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Eph().CalcAyanamsa(U));
}
BENCHMARK(BM_Ayanamsa);

void BM_Angles(benchmark::State& state) {
  for (auto _ : state) {
    const double st = Eph().CalcSiderealTime(static_cast<int>(U), 6.0, 100.5);
    const double eps = Eph().CalcObliquity(U);
    benchmark::DoNotOptimize(Eph().CalcAscendant(st, eps, 13.75));
    benchmark::DoNotOptimize(Eph().CalcMidheaven(st, eps));
  }
}
BENCHMARK(BM_Angles);

void BM_Ketu(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tavorin::CalcKetu(U));
}
BENCHMARK(BM_Ketu);

}  // namespace
