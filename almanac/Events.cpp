// SPDX-License-Identifier: AGPL-3.0-or-later
// Sign changes, stations and the Moon's phases in a span of time.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "Almanac.h"
#include "Arculet.h"
#include "Failure.h"
#include "Search.h"

namespace tavorin {
namespace {

using almanac_detail::FirstInstantAfter;
using almanac_detail::Wrap180;
using MB = Ephelon::MovingBody;

using almanac_detail::UtDayToJd;

MB MovingBodyOf(int body, NodeChoice node) {
  switch (body) {
    case Sun: return MB::Sun;
    case Moon: return MB::Moon;
    case Mars: return MB::Mars;
    case Mercury: return MB::Mercury;
    case Jupiter: return MB::Jupiter;
    case Venus: return MB::Venus;
    case Saturn: return MB::Saturn;
    case Uranus: return MB::Uranus;
    case Neptune: return MB::Neptune;
    case Pluto: return MB::Pluto;
    case Rahu: return node == NodeChoice::Mean ? MB::MeanNode : MB::TrueNode;
    default: break;
  }
  throw Failure({FailureKind::Internal, {}, {}, {}, {}, "no ephemeris body for index " + std::to_string(body), 0});
}

// The sampling step of a body, in days. It keeps the motion in one step
// far below half a circle, and for the bodies that turn it is shorter than
// the shortest time between two stations, so that a step holds at most one
// turn: Mercury is retrograde for at least 19 days, Venus for 40, Mars for
// 58, the outer planets for months.
double StepDays(int body) {
  switch (body) {
    case Sun: return 10;       // under 1.02 degrees a day
    case Moon: return 2;       // under 15.4 degrees a day
    case Mercury: return 5;    // under 2.2 degrees a day
    case Venus: return 10;     // under 1.3 degrees a day
    case Mars: return 10;      // under 0.8 degrees a day
    case Rahu: return 10;      // the mean node: 0.053 degrees a day
    case Ketu: return 10;      // 360 degrees in 679 days
    default: return 20;        // Jupiter and beyond: under 0.25 degrees a day
  }
}

// The true node swings about the mean node, never more than 2 degrees (1.93 at most in 2000-2020)
// from it, with the Moon's half-month; its speed may change sign twice
// within an hour. It is sampled every 6 hours, and only while the mean
// node is close enough to a sign boundary for the true node to reach it.
// A pair of turns inside one step moves the node by under an arcsecond.
constexpr double TrueNodeStepDays = 0.25;
constexpr double TrueNodeReach = 3.0;

bool CanTurn(int body, NodeChoice node) {
  return (body >= Mars && body <= Saturn) || body >= Uranus || (body == Rahu && node == NodeChoice::True);
}

struct Sample {
  double t = 0;
  double lon = 0;    // sidereal
  double speed = 0;  // degrees a day (0 where not known)
};

class BodyTrack {
 public:
  BodyTrack(Ephelon& eph, int body, NodeChoice node) : eph_(eph), body_(body), node_(node) {}

  double Longitude(double t) const { return SiderealLongitude(eph_, body_, t, node_); }
  Sample At(double t) const {
    if (body_ == Ketu) return {t, Longitude(t), 0};
    const auto m = eph_.CalcMotion(MovingBodyOf(body_, node_), t);
    double lon = m.longitude - eph_.CalcAyanamsa(t - UtDayToJd);
    Norm360(lon);
    return {t, lon, m.speed};
  }
  double Speed(double t) const { return eph_.CalcMotion(MovingBodyOf(body_, node_), t).speed; }

  // Samples from `from` to `to`, with the stations in between inserted as
  // samples of their own; each station is also reported.
  std::vector<Sample> Samples(double from, double to, std::vector<AlmanacEvent>* stations) const {
    const double step = body_ == Rahu && node_ == NodeChoice::True ? TrueNodeStepDays : StepDays(body_);
    const bool turns = CanTurn(body_, node_);
    std::vector<Sample> out;
    out.push_back(At(from));
    for (double t = from; t < to;) {
      const double next = std::min(to, t + step);
      const Sample s = At(next);
      const Sample& p = out.back();
      if (turns && (p.speed > 0) != (s.speed > 0) && p.speed != 0) {
        const bool toRetro = p.speed > 0;
        const double ts = FirstInstantAfter(
            [&](double x) { return Speed(x); }, [&](double v) { return toRetro ? v <= 0 : v > 0; }, p.t, p.speed,
            next, s.speed, true);
        if (ts > p.t && ts < next) {
          Sample st = At(ts);
          st.speed = 0;
          if (stations)
            stations->push_back({EventKind::Station, body_, SignOf(st.lon),
                                 toRetro ? EventDirection::Retrograde : EventDirection::Direct, ts});
          out.push_back(st);
        }
      }
      out.push_back(s);
      t = next;
    }
    return out;
  }

  // The sign changes between two consecutive samples, during which the
  // body moves one way only and by far less than half a circle.
  void Crossings(const Sample& p, const Sample& q, std::vector<AlmanacEvent>& out) const {
    const double total = Wrap180(q.lon - p.lon);
    if (total == 0) return;
    const double l0 = p.lon;
    const auto progress = [&](double t) { return l0 + Wrap180(Longitude(t) - l0); };
    const bool continuous = body_ != Ketu;
    if (total > 0) {
      const int first = static_cast<int>(std::floor(l0 / 30)) + 1;
      const int last = static_cast<int>(std::floor((l0 + total) / 30));
      double a = p.t, la = l0;  // la: where the body stands at a
      for (int k = first; k <= last; ++k) {
        const double boundary = 30.0 * k;
        const double t = FirstInstantAfter(
            [&](double x) { return progress(x) - boundary; }, [](double v) { return v >= 0; }, a, la - boundary,
            q.t, l0 + total - boundary, continuous);
        out.push_back({EventKind::Ingress, body_, ((k % 12) + 12) % 12, EventDirection::None, t});
        a = t;
        la = boundary;
      }
    } else {
      const int first = static_cast<int>(std::floor(l0 / 30));
      const int last = static_cast<int>(std::floor((l0 + total) / 30)) + 1;
      double a = p.t, la = l0;
      for (int k = first; k >= last; --k) {
        const double boundary = 30.0 * k;
        const double t = FirstInstantAfter(
            [&](double x) { return boundary - progress(x); }, [](double v) { return v > 0; }, a, boundary - la,
            q.t, boundary - l0 - total, continuous);
        out.push_back({EventKind::Ingress, body_, (((k - 1) % 12) + 12) % 12, EventDirection::Retrograde, t});
        a = t;
        la = boundary;
      }
    }
  }

 private:
  Ephelon& eph_;
  int body_;
  NodeChoice node_;
};

void SortEvents(std::vector<AlmanacEvent>& events) {
  std::stable_sort(events.begin(), events.end(), [](const AlmanacEvent& a, const AlmanacEvent& b) {
    if (a.jdUt != b.jdUt) return a.jdUt < b.jdUt;
    return a.body < b.body;
  });
}

// Searches begin a little before the range, so that an event that falls
// exactly on its first instant is found and kept.
constexpr double Lead = 4 * almanac_detail::Resolution;

void KeepWithin(std::vector<AlmanacEvent>& events, double from, double to) {
  std::erase_if(events, [&](const AlmanacEvent& e) { return e.jdUt < from || e.jdUt >= to; });
}

}  // namespace

double SiderealLongitude(Ephelon& eph, int body, double jdUt, NodeChoice node) {
  const double U = jdUt - UtDayToJd;
  if (body == Ketu) return CalcKetu(U);
  double lon = eph.CalcMotion(MovingBodyOf(body, node), jdUt).longitude - eph.CalcAyanamsa(U);
  Norm360(lon);
  return lon;
}

void CheckAlmanacRange(Ephelon& eph, double fromJd, double toJd, const std::string& fromText,
                       const std::string& toText) {
  if (toJd < fromJd)
    throw Failure({FailureKind::AlmanacRangeReversed, {}, "--to", toText, fromText, {}, 0});
  if (toJd - fromJd > MaxAlmanacSpanDays)
    throw Failure({FailureKind::AlmanacRangeTooLong, {}, "--to", toText, fromText, {}, 100});
  for (const auto& [jd, text] : {std::pair{fromJd, fromText}, std::pair{toJd, toText}}) {
    try {
      eph.CalcMotion(MB::Moon, jd);
      eph.CalcMotion(MB::Pluto, jd);
    } catch (const Failure&) {
      throw;
    } catch (const std::runtime_error& e) {
      throw Failure({FailureKind::EphemerisRange, {}, {}, {}, text, e.what(), 0});
    }
  }
}

std::vector<AlmanacEvent> FindIngresses(Ephelon& eph, int body, double fromJd, double toJd, NodeChoice node) {
  std::vector<AlmanacEvent> out;
  if (!(toJd > fromJd)) return out;
  const BodyTrack track(eph, body, node);
  const auto crossingsIn = [&](double a, double b) {
    const auto samples = track.Samples(a - Lead, b, nullptr);
    for (std::size_t i = 1; i < samples.size(); ++i) track.Crossings(samples[i - 1], samples[i], out);
  };
  if (body == Rahu && node == NodeChoice::True) {
    // Only the stretches where the mean node is near a sign boundary.
    const BodyTrack mean(eph, Rahu, NodeChoice::Mean);
    const auto nearBoundary = [&](double t) {
      const double lon = mean.Longitude(t);
      const double off = std::fmod(lon, 30.0);
      return off < TrueNodeReach || off > 30.0 - TrueNodeReach;
    };
    const double step = StepDays(Rahu);  // 0.53 degrees of the mean node
    double start = -1;
    for (double t = fromJd;; t = std::min(toJd, t + step)) {
      const bool near = nearBoundary(t);
      if (near && start < 0) start = std::max(fromJd, t - step);
      if ((!near || t >= toJd) && start >= 0) {
        crossingsIn(start, t);
        start = -1;
      }
      if (t >= toJd) break;
    }
  } else {
    crossingsIn(fromJd, toJd);
  }
  KeepWithin(out, fromJd, toJd);
  return out;
}

std::vector<AlmanacEvent> FindStations(Ephelon& eph, int body, double fromJd, double toJd) {
  std::vector<AlmanacEvent> out;
  if (!(toJd > fromJd) || !CanTurn(body, NodeChoice::True) || body == Rahu) return out;
  const BodyTrack track(eph, body, NodeChoice::True);
  track.Samples(fromJd - Lead, toJd, &out);
  KeepWithin(out, fromJd, toJd);
  return out;
}

std::vector<AlmanacEvent> FindMoonPhases(Ephelon& eph, double fromJd, double toJd) {
  std::vector<AlmanacEvent> out;
  if (!(toJd > fromJd)) return out;
  // The elongation of the Moon from the Sun grows by 10 to 14 degrees a
  // day and never falls back; the new moon is 0, the full moon 180.
  const auto elongation = [&](double t) {
    double e = eph.CalcMotion(MB::Moon, t).longitude - eph.CalcMotion(MB::Sun, t).longitude;
    Norm360(e);
    return e;
  };
  double a = fromJd - Lead;
  double ea = elongation(a);
  while (a < toJd) {
    const double b = std::min(toJd, a + 1.0);
    const double eb = elongation(b);
    const double total = Wrap180(eb - ea);
    const int k = static_cast<int>(std::floor((ea + total) / 180));
    if (total > 0 && k > static_cast<int>(std::floor(ea / 180))) {
      const double target = 180.0 * k;
      const double e0 = ea;
      const double t = FirstInstantAfter(
          [&](double x) { return e0 + Wrap180(elongation(x) - e0) - target; }, [](double v) { return v >= 0; }, a,
          ea - target, b, ea + total - target, true);
      const bool full = k % 2 == 1;
      out.push_back({full ? EventKind::FullMoon : EventKind::NewMoon, Moon,
                     SignOf(SiderealLongitude(eph, Moon, t, NodeChoice::True)), EventDirection::None, t});
    }
    a = b;
    ea = eb;
  }
  KeepWithin(out, fromJd, toJd);
  return out;
}

std::vector<AlmanacEvent> FindEvents(Ephelon& eph, double fromJd, double toJd, EventKinds kinds, NodeChoice node) {
  std::vector<AlmanacEvent> out;
  const auto append = [&](std::vector<AlmanacEvent> part) {
    out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  };
  if (kinds.ingress)
    for (int b : IngressBodies) append(FindIngresses(eph, b, fromJd, toJd, node));
  if (kinds.station)
    for (int b : StationBodies) append(FindStations(eph, b, fromJd, toJd));
  if (kinds.moon) append(FindMoonPhases(eph, fromJd, toJd));
  SortEvents(out);
  return out;
}

}  // namespace tavorin
