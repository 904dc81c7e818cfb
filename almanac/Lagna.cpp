// SPDX-License-Identifier: AGPL-3.0-or-later
// The clock times at which the ascendant enters each sign.
#include <algorithm>
#include <cmath>
#include <charconv>
#include <string>

#include "Almanac.h"
#include "Arculet.h"
#include "Failure.h"
#include "Search.h"

namespace tavorin {
namespace {

using almanac_detail::UtDayToJd;
// 20 minutes: the ascendant turns once a sidereal day, so a step never
// holds a whole circle, and each sign boundary met in a step is met once.
constexpr double LagnaStepDays = 20.0 / 1440.0;

double Forward(double x) {
  Norm360(x);
  return x;
}

}  // namespace

double SiderealAscendant(Ephelon& eph, double jdUt, double latitude, double longitudeEast) {
  // The same operations, in the same units, as a cast of this instant.
  const double U = jdUt - UtDayToJd;
  const double whole = std::floor(U);
  const double st = eph.CalcSiderealTime(static_cast<int>(whole), (U - whole) * 24.0, longitudeEast);
  double asc = eph.CalcAscendant(st, eph.CalcObliquity(U), latitude) - eph.CalcAyanamsa(U);
  Norm360(asc);
  return asc;
}

std::vector<AlmanacEvent> FindLagnaTimes(Ephelon& eph, double fromJd, double toJd, double latitude,
                                         double longitudeEast) {
  if (!(std::abs(latitude) <= MaxLagnaLatitude)) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, latitude, std::chars_format::fixed, 2).ptr;
    throw Failure({FailureKind::LagnaPolarLatitude, {}, "--lat", std::string(text, end), {}, {},
                   static_cast<long long>(MaxLagnaLatitude)});
  }
  std::vector<AlmanacEvent> out;
  const auto asc = [&](double t) { return SiderealAscendant(eph, t, latitude, longitudeEast); };
  double a = fromJd - 4 * almanac_detail::Resolution;  // an entry exactly at fromJd is kept
  double la = asc(a);
  while (a < toJd) {
    const double b = std::min(toJd, a + LagnaStepDays);
    const double lb = asc(b);
    // Below the polar circles the ascendant only moves forwards.
    const double total = Forward(lb - la);
    const int first = static_cast<int>(std::floor(la / 30)) + 1;
    const int last = static_cast<int>(std::floor((la + total) / 30));
    double s = a, ls = la;
    for (int k = first; k <= last; ++k) {
      const double boundary = 30.0 * k;
      const double l0 = la;
      const double t = almanac_detail::FirstInstantAfter(
          [&](double x) { return l0 + Forward(asc(x) - l0) - boundary; }, [](double v) { return v >= 0; }, s,
          ls - boundary, b, la + total - boundary, true);
      if (t >= fromJd && t < toJd) out.push_back({EventKind::Lagna, Ascendant, k % 12, EventDirection::None, t});
      s = t;
      ls = boundary;
    }
    a = b;
    la = lb;
  }
  return out;
}

}  // namespace tavorin
