// SPDX-License-Identifier: AGPL-3.0-or-later
// Narrowing a bracketed event down to its instant.
#pragma once

#include <cmath>

namespace tavorin::almanac_detail {

// A Julian day (UT) less this is the ephemeris's day number UtDay.
inline constexpr double UtDayToJd = 2415019.5;

// Time resolution of every search: 1e-7 day, under 9 milliseconds.
inline constexpr double Resolution = 1e-7;

// The longitude change x taken the short way round, in (-180, 180].
inline double Wrap180(double x) {
  x = std::fmod(x, 360.0);
  if (x > 180.0) x -= 360.0;
  if (x <= -180.0) x += 360.0;
  return x;
}

// The first instant after a at which the event has happened, to the
// Resolution: after(g) says whether a value of g is past the event, and
// after(g(a)) is false while after(g(b)) is true. The value returned is
// always on the "after" side, so a chart cast at it shows the event done.
// For a continuous g the search steps by the Illinois rule (a false
// position that halves a stale end), falling back to halving the bracket
// whenever the bracket shrinks too slowly; for a step function
// (continuous false) it halves the bracket only.
template <class G, class After>
double FirstInstantAfter(G g, After after, double a, double ga, double b, double gb, bool continuous) {
  int stale = 0;  // which end stayed put last time: -1 a, +1 b
  double halvedAt = b - a;
  int sinceHalved = 0;
  for (int i = 0; i < 200 && b - a > Resolution; ++i) {
    double x = 0.5 * (a + b);
    if (continuous && sinceHalved < 3 && ga != gb) {
      x = a - ga * (b - a) / (gb - ga);
      // Never closer than this to an end, so that the step after a good
      // guess lands on the far side of the event and closes the bracket.
      const double margin = 0.4 * Resolution;
      if (!(x > a + margin)) x = a + margin;
      if (!(x < b - margin)) x = b - margin;
    }
    const double gx = g(x);
    if (after(gx)) {
      b = x;
      gb = gx;
      if (stale == -1) ga *= 0.5;
      stale = -1;
    } else {
      a = x;
      ga = gx;
      if (stale == 1) gb *= 0.5;
      stale = 1;
    }
    if (b - a <= 0.5 * halvedAt) {
      halvedAt = b - a;
      sinceHalved = 0;
    } else {
      ++sinceHalved;
    }
  }
  // The first point of a fixed grid of Resolution that lies past the
  // event: the same instant whichever bracket the search began from, so
  // that a range split at an event finds it again exactly there.
  double x = std::ceil(a / Resolution) * Resolution;
  if (x <= a) x += Resolution;
  if (x >= b || after(g(x))) return x;
  return x + Resolution;
}

}  // namespace tavorin::almanac_detail
