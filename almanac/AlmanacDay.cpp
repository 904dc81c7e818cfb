// SPDX-License-Identifier: AGPL-3.0-or-later
// The almanac day at a place: the parts that need the Sun and the Moon.
#include "AlmanacDay.h"

#include <cmath>
#include <cstdio>

#include "Almanac.h"
#include "Calpl.h"
#include "EraReckoning.h"
#include "Search.h"
#include "Suriyayatra.h"

namespace tavorin {
namespace {

constexpr double MinutesPerDay = 1440.0;
// The Moon moves under 15.4° a day, so in six hours it covers under 4°:
// far less than a ฤกษ์ (13°20′), and a step never holds two entries.
constexpr double StepMinutes = 360.0;

// DayNumber counts 1 January 1900 as 1; its JDN is 2415021. Its calendar
// is the date's own (Julian before 15 October 1582), as a cast reads dates.
constexpr std::int64_t DayNumberToJdn = 2415020;

// The Sun and the Moon in the chosen system, as minutes after the local
// midnight that begins the day. The สุริยยาตร์ reckoning moves in whole
// minutes of its clock, so its searches step on whole minutes.
class Sky {
 public:
  Sky(Ephelon& eph, PositionSystem system, double midnightUt) : eph_(eph), system_(system), midnight_(midnightUt) {}

  bool Stepwise() const { return system_ == PositionSystem::Suriyayatra; }
  double Jd(double minute) const { return midnight_ + minute / MinutesPerDay; }

  // Longitude in arcminutes from 0° เมษ.
  double Arcmin(int body, double minute) const {
    if (Stepwise()) {
      const auto r = suriya::Reckon(suriya::MomentOfUt(Jd(minute)));
      return r.True[static_cast<std::size_t>(body == Sun ? suriya::Body::Sun : suriya::Body::Moon)];
    }
    return SiderealLongitude(eph_, body, Jd(minute), NodeChoice::True) * 60.0;
  }
  int Mansion(double minute) const { return static_cast<int>(Arcmin(Moon, minute) / 800.0) % 27 + 1; }

  // The first minute after `a` at which the Moon stands in the ฤกษ์ it has
  // at `b`, the two being neighbours: on the reckoning the first whole
  // minute; on the ephemeris the instant narrowed to the almanac's
  // resolution (under 9 ms) on the Moon's steady forward motion.
  double Entry(double a, double b) const {
    if (Stepwise()) {
      const int before = Mansion(a);
      while (b - a > 1.0) {
        const double mid = std::floor(0.5 * (a + b));
        (Mansion(mid) == before ? a : b) = mid;
      }
      return b;
    }
    const double la = Arcmin(Moon, a);
    const double boundary = (std::floor(la / 800.0) + 1.0) * 800.0;
    const auto ahead = [&](double jd) {
      return la + almanac_detail::Wrap180((Arcmin(Moon, (jd - midnight_) * MinutesPerDay) - la) / 60.0) * 60.0 -
             boundary;
    };
    const double lb = ahead(Jd(b));
    const double jd = almanac_detail::FirstInstantAfter(ahead, [](double v) { return v >= 0; }, Jd(a), la - boundary,
                                                        Jd(b), lb, true);
    return (jd - midnight_) * MinutesPerDay;
  }

 private:
  Ephelon& eph_;
  PositionSystem system_;
  double midnight_;
};

// The ฤกษ์ the Moon passes through in the day, each with its entry and
// exit found even when they lie outside the day.
std::vector<MansionEntry> MansionsOfDay(const Sky& sky) {
  struct Span {
    int mansion;
    double from, to;
  };
  std::vector<Span> spans;
  // The entry of the ฤกษ์ in force at midnight: step back until another.
  double back = 0;
  const int first = sky.Mansion(0);
  while (sky.Mansion(back - StepMinutes) == first) back -= StepMinutes;
  double from = sky.Entry(back - StepMinutes, back);
  int current = first;
  for (double t = 0;; t += StepMinutes) {
    const double next = t + StepMinutes;
    const int m = sky.Mansion(next);
    if (m != current) {
      const double entry = sky.Entry(t, next);
      spans.push_back({current, from, entry});
      current = m;
      from = entry;
      if (from >= MinutesPerDay) break;
    }
  }
  std::vector<MansionEntry> out;
  for (const auto& s : spans) {
    if (s.to <= 0 || s.from >= MinutesPerDay) continue;
    MansionEntry e;
    e.Mansion = s.mansion;
    e.Group = MansionGroupOf(s.mansion);
    e.Whole = MansionWhole(s.mansion);
    e.FromJd = sky.Jd(s.from);
    e.ToJd = sky.Jd(s.to);
    // A clock minute shows the Moon already in the ฤกษ์ it names.
    e.EnteredToday = s.from >= 0;
    e.FromMinute = e.EnteredToday ? static_cast<int>(std::ceil(s.from - 1e-9)) : 0;
    e.ToMinute = std::min(1440, static_cast<int>(std::ceil(s.to - 1e-9)));
    out.push_back(e);
  }
  return out;
}

std::string SecondsClock(long long seconds) {
  seconds %= 86400;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

constexpr double LmtDays = suriya::BangkokLmtMinutes / MinutesPerDay;

// The instant of เถลิงศก of Chula Sakarat year cs on the reckoning's clock:
// (cs × 292207 + 373) ÷ 800 days after the era's day count starts, whose
// remainder is the part of its day (the announcement of 2012, CS 1374:
// 15 April at 23:43:48, mahathaturadio.blogspot.com/2012/04/songkran-2555.html).
void ThaloengSok(int cs, std::int64_t jdn, AlmanacDay& day) {
  const EraYear era = ReckonEraYear(cs);
  if (era.NewYearDay != jdn) return;
  const long long part = 800 - era.Kammacapon;  // of 800 to the day
  day.ThaloengSokJd = static_cast<double>(jdn) - 0.5 + part / 800.0 - LmtDays;
  day.ThaloengSokClock = SecondsClock(part * 108);
  day.Observances.push_back(Observance::ThaloengSok);
}

// วันมหาสงกรานต์: the day of the first minute of the reckoning's clock at
// which its true Sun stands in เมษ, in the days before เถลิงศก of cs. The
// day agrees with the announcements of 2552, 2555 and 2563; their clock
// does not (it differs by 4 to 40 minutes, by a method not published with
// them), so no clock is given for it.
void Songkran(int cs, std::int64_t jdn, AlmanacDay& day) {
  const std::int64_t newYear = ReckonEraYear(cs).NewYearDay;
  if (jdn < newYear - 4 || jdn > newYear) return;
  const std::int64_t base = newYear - 4;
  const auto inAries = [base](long long m) {
    const suriya::Moment at{base + m / 1440, static_cast<int>(m % 1440)};
    return suriya::Reckon(at).True[static_cast<std::size_t>(suriya::Body::Sun)] < suriya::ArcminutesPerSign;
  };
  long long lo = 0, hi = 5 * 1440 - 1;
  if (inAries(lo) || !inAries(hi)) return;
  while (hi - lo > 1) {
    const long long mid = (lo + hi) / 2;
    (inAries(mid) ? hi : lo) = mid;
  }
  if (base + hi / 1440 != jdn) return;
  day.SongkranJd = static_cast<double>(base) - 0.5 + hi / MinutesPerDay - LmtDays;
  day.Observances.push_back(Observance::Songkran);
}

std::optional<int> MinuteOf(const std::optional<double>& jd, double midnightUt) {
  if (!jd) return std::nullopt;
  return static_cast<int>(std::lround((*jd - midnightUt) * MinutesPerDay));
}

}  // namespace

std::int64_t JdnOfCivilDate(int day, int month, int yearBE) {
  return DayNumber(day, month, ChristianYear(yearBE, month)) + DayNumberToJdn;
}

CivilMonthSpan CivilMonthOf(int month, int yearBE) {
  const int yearCE = ChristianYear(yearBE, month);
  const int first = DayNumber(1, month, yearCE);
  const int next = month == 12 ? DayNumber(1, 1, yearCE + 1) : DayNumber(1, month + 1, yearCE);
  // October 1582 lost ten days to the reform: the count simply runs on.
  return {first + DayNumberToJdn, next - first};
}

MansionMoment MansionAtInstant(Ephelon& eph, double jdUt, PositionSystem system) {
  const Sky sky(eph, system, jdUt);
  return MansionOfLongitude(sky.Arcmin(Moon, 0) / 60.0);
}

AlmanacDay AlmanacDayOf(Ephelon& eph, std::int64_t jdn, const AlmanacDaySettings& s) {
  AlmanacDay day;
  day.Jdn = jdn;
  const CivilDay civil = DateOfDayNumber(jdn - DayNumberToJdn);
  day.Day = civil.day;
  day.Month = civil.month;
  day.YearBE = BuddhistYear(civil.year, civil.month);
  day.Weekday = WeekdayOfDay(jdn);
  if (s.Start == DayStart::Midnight) {
    day.AstroWeekday = day.Weekday;
  } else {
    // 00.00 is in the night of the day before.
    day.AstroWeekday = WeekdayOfDay(jdn - 1);
    if (day.AstroWeekday == 3) day.AstroWeekday = WednesdayNight;
  }

  const double midnight = static_cast<double>(jdn) - 0.5 - s.ZoneHours / 24.0;
  const Sky sky(eph, s.System, midnight);

  ThaiChartFacts facts;
  facts.Lunar = LunarDateOfDay(jdn);
  day.Lunar = facts.Lunar;
  day.LunarText = LunarText(facts);
  if (day.Lunar) {
    day.HolyDay = IsHolyDay(*day.Lunar);
    day.Observances = LunarObservances(*day.Lunar);
  }
  const int cs = CsYearOfDay(jdn);
  Songkran(cs, jdn, day);
  Songkran(cs + 1, jdn, day);
  ThaloengSok(cs, jdn, day);

  day.SunriseMinute = MinuteOf(eph.CalcSunrise(midnight, s.Longitude, s.Latitude), midnight);
  day.SunsetMinute = MinuteOf(eph.CalcSunset(midnight, s.Longitude, s.Latitude), midnight);
  std::optional<int> nextSunrise;
  if (s.Start == DayStart::Sunrise && day.SunriseMinute && day.SunsetMinute) {
    nextSunrise = MinuteOf(eph.CalcSunrise(midnight + 1.0, s.Longitude, s.Latitude), midnight);
    day.Yam = YamOfWeekday(day.Weekday, day.SunriseMinute, day.SunsetMinute, nextSunrise);
  } else {
    day.Yam = YamOfWeekday(day.Weekday);
  }

  // The Sun's sign by the day's end, as the daily tables print the places
  // for 24.00: the royal calendar of 1896 counts the day of an entry for
  // the new sign (its ดิถีมหาสูญ of 14 November, the day the Sun entered พิจิก).
  day.SunSign = static_cast<int>(sky.Arcmin(Sun, MinutesPerDay) / 1800.0) % 12;
  day.YearKalayoga = KalayogaOfYear(cs);
  for (const KalayogaKind k : KalayogaKinds)
    if (day.YearKalayoga[k].Weekday == day.Weekday + 1)
      day.Marks.push_back(static_cast<DayMark>(static_cast<int>(DayMark::Thongchai) + static_cast<int>(k)));
  if (day.Lunar)
    for (const DayMark m : TithiMarks(*day.Lunar, day.Weekday, day.SunSign)) day.Marks.push_back(m);
  if (s.NativeKalakini) {
    const int w = *s.NativeKalakini == WednesdayNight ? 3 : *s.NativeKalakini;
    if (w == day.Weekday) day.Marks.push_back(DayMark::Kalakini);
  }

  day.Mansions = MansionsOfDay(sky);
  return day;
}

std::vector<AlmanacDay> AlmanacMonth(Ephelon& eph, int month, int yearBE, const AlmanacDaySettings& settings) {
  const CivilMonthSpan span = CivilMonthOf(month, yearBE);
  std::vector<AlmanacDay> days;
  days.reserve(static_cast<std::size_t>(span.Days));
  for (int d = 0; d < span.Days; ++d) days.push_back(AlmanacDayOf(eph, span.FirstJdn + d, settings));
  return days;
}

}  // namespace tavorin
