// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LifePeriods.h"

#include <cmath>
#include <stdexcept>

#include "Calpl.h"
#include "ThaiCalendar.h"

namespace tavorin {

namespace {

// A whole number of days is taken when a reckoning lands within this of it,
// so that sums of exact thirds of a day do not lose a day to rounding.
constexpr double DayEpsilon = 1e-6;
constexpr double MansionDegrees = 360.0 / 27.0;

struct SystemTable {
  double Cycle;
  std::vector<int> Order;
  std::array<double, BodyCount> Years;
};

// มหาทักษา and อัษโฏตตรี: the strengths of the planets (กำลังพระเคราะห์,
// 108 in all) in the order of the ทักษา circle; เกตุ serves none.
// คัมภีร์โหราศาสตร์ไทยมาตรฐาน (Wikisource, "การแทรกธาตุลงในอายุมูลธาตุ"):
// อาทิตย์ ๖ จันทร์ ๑๕ อังคาร ๘ พุธ ๑๗ เสาร์ ๑๐ พฤหัสบดี ๑๙ ราหู ๑๒ ศุกร์ ๒๑.
SystemTable Taksa() {
  SystemTable t{108, {TaksaCircle.begin(), TaksaCircle.end()}, {}};
  t.Years[Sun] = 6;
  t.Years[Moon] = 15;
  t.Years[Mars] = 8;
  t.Years[Mercury] = 17;
  t.Years[Saturn] = 10;
  t.Years[Jupiter] = 19;
  t.Years[Rahu] = 12;
  t.Years[Venus] = 21;
  return t;
}

// วิมโศตตรี: 120 years, the lords of the ฤกษ์ from อัศวินี in turn
// (Brihat Parashara Hora Shastra; e.g. lalkitabjyotish.in "Dasha Phal").
SystemTable Vimshottari() {
  SystemTable t{120, {Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury}, {}};
  t.Years[Ketu] = 7;
  t.Years[Venus] = 20;
  t.Years[Sun] = 6;
  t.Years[Moon] = 10;
  t.Years[Mars] = 7;
  t.Years[Rahu] = 18;
  t.Years[Jupiter] = 16;
  t.Years[Saturn] = 19;
  t.Years[Mercury] = 17;
  return t;
}

const SystemTable& TableOf(PeriodSystem system) {
  static const SystemTable taksa = Taksa();
  static const SystemTable vimshottari = Vimshottari();
  return system == PeriodSystem::Vimshottari ? vimshottari : taksa;
}

// อัษโฏตตรี: counted from อาทรา (ฤกษ์ 5) by four and three ฤกษ์ in turn,
// each lord's years spread over its ฤกษ์ together (S. S. Kakatkar,
// "Observation on Astottari Dasha System", saptarishisastrology.com; the
// table of omniguru.in "Ashtottari dasa"). อภิชิต is no ฤกษ์ of the 27: its
// span lies inside อุตราษาฒ and ศรวณะ, so เสาร์ holds three.
struct StarGroup {
  int Planet;
  int FirstStar;
  int Stars;
};
constexpr std::array<StarGroup, 8> AshtottariGroups = {{{Sun, 5, 4},
                                                        {Moon, 9, 3},
                                                        {Mars, 12, 4},
                                                        {Mercury, 16, 3},
                                                        {Saturn, 19, 3},
                                                        {Jupiter, 22, 3},
                                                        {Rahu, 25, 4},
                                                        {Venus, 2, 3}}};

// The date `years` after (or, negative, before) `from`.
CivilDate Offset(const CivilDate& from, double years, YearReckoning reckoning) {
  if (reckoning == YearReckoning::SolarDays) {
    const double days = years * 365.2425;
    return AddDays(from, static_cast<std::int64_t>(std::floor(days + (days < 0 ? -DayEpsilon : DayEpsilon))));
  }
  if (years < 0) {
    const YearsMonthsDays s = SplitYears(-years);
    return AddDays(AddYearsMonths(from, -s.Years, -s.Months), -s.Days);
  }
  const YearsMonthsDays s = SplitYears(years);
  return AddDays(AddYearsMonths(from, s.Years, s.Months), s.Days);
}

std::size_t PlaceInOrder(const std::vector<int>& order, int planet) {
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == planet) return i;
  throw std::logic_error("a planet outside the order of the periods");
}

}  // namespace

YearsMonthsDays SplitYears(double years) {
  const double days = years * 360 + DayEpsilon;
  YearsMonthsDays s;
  s.Years = static_cast<int>(std::floor(days / 360));
  const double rest = days - 360.0 * s.Years;
  s.Months = static_cast<int>(std::floor(rest / 30));
  s.Days = static_cast<std::int64_t>(std::floor(rest - 30.0 * s.Months));
  return s;
}

std::string_view PeriodSystemKey(PeriodSystem system) {
  switch (system) {
    case PeriodSystem::Mahataksa: return "mahataksa";
    case PeriodSystem::Vimshottari: return "vimshottari";
    case PeriodSystem::Ashtottari: return "ashtottari";
  }
  return "mahataksa";
}

std::optional<PeriodSystem> PeriodSystemFromKey(std::string_view key) {
  for (auto s : {PeriodSystem::Mahataksa, PeriodSystem::Vimshottari, PeriodSystem::Ashtottari})
    if (PeriodSystemKey(s) == key) return s;
  return std::nullopt;
}

std::string_view PeriodSystemThaiName(PeriodSystem system) {
  switch (system) {
    case PeriodSystem::Mahataksa: return "มหาทักษา";
    case PeriodSystem::Vimshottari: return "วิมโศตตรี";
    case PeriodSystem::Ashtottari: return "อัษโฏตตรี";
  }
  return "มหาทักษา";
}

BirthMoment BirthOf(const TChartWin& natal, const ThaiChartFacts& facts) {
  return {{natal.YearCE, natal.Month, natal.Day}, facts.AstroWeekday, natal.Bodies[Moon].Sidereal};
}

double PeriodYears(PeriodSystem system, int planet) {
  if (planet < 0 || planet >= BodyCount) return 0;
  return TableOf(system).Years[static_cast<std::size_t>(planet)];
}

const std::vector<int>& PeriodOrder(PeriodSystem system) { return TableOf(system).Order; }

PeriodEntry EntryAtBirth(const BirthMoment& birth, const PeriodOptions& options) {
  if (options.System == PeriodSystem::Mahataksa) {
    if (birth.AstroWeekday == WednesdayNight && options.WednesdayNightAsMercury) return {Mercury, 0};
    return {WeekdayPlanet(birth.AstroWeekday), 0};
  }
  double lon = std::fmod(birth.MoonSidereal, 360.0);
  if (lon < 0) lon += 360;
  const double q = lon / MansionDegrees;
  int star = static_cast<int>(std::floor(q));
  double passed = q - star;
  if (star > 26) star = 26, passed = 1;  // a longitude a hair under 360
  if (options.System == PeriodSystem::Vimshottari)
    return {PeriodOrder(PeriodSystem::Vimshottari)[static_cast<std::size_t>(star % 9)], passed};
  for (const auto& g : AshtottariGroups) {
    const int k = ((star - g.FirstStar) % 27 + 27) % 27;
    if (k < g.Stars) return {g.Planet, (k + passed) / g.Stars};
  }
  throw std::logic_error("a ฤกษ์ outside the อัษโฏตตรี groups");
}

LifePeriods ComputeLifePeriods(const BirthMoment& birth, const PeriodOptions& options) {
  const SystemTable& table = TableOf(options.System);
  const PeriodEntry entry = EntryAtBirth(birth, options);
  LifePeriods life;
  life.System = options.System;
  life.Birth = birth.Date;
  life.CycleYears = table.Cycle;
  const auto& order = table.Order;
  std::size_t at = PlaceInOrder(order, entry.Planet);
  const double firstYears = table.Years[static_cast<std::size_t>(entry.Planet)];
  life.Balance = (1 - entry.Elapsed) * firstYears;

  // Offsets in years from birth; the first period began before birth by the
  // part already gone.
  double start = -entry.Elapsed * firstYears;
  while (start < table.Cycle - DayEpsilon / 360) {
    const int planet = order[at % order.size()];
    const double years = table.Years[static_cast<std::size_t>(planet)];
    Period p;
    p.Planet = planet;
    p.Years = years;
    const CivilDate from = Offset(birth.Date, start, options.Reckoning);
    p.Start = start > 0 ? from : birth.Date;
    p.End = Offset(birth.Date, start + years, options.Reckoning);
    p.AgeFrom = CompletedYears(birth.Date, p.Start);
    p.AgeTo = CompletedYears(birth.Date, p.End);
    // The sub-periods from the period's own start, the planet itself first.
    double within = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int q = order[(at + k) % order.size()];
      const double length = years * table.Years[static_cast<std::size_t>(q)] / table.Cycle;
      SubPeriod s{q, Offset(from, within, options.Reckoning),
                  k + 1 == order.size() ? p.End : Offset(from, within + length, options.Reckoning), length};
      within += length;
      if (p.End < s.End) s.End = p.End;
      if (s.End <= birth.Date || s.End <= s.Start) continue;
      if (s.Start < birth.Date) s.Start = birth.Date;
      p.Sub.push_back(s);
    }
    life.Periods.push_back(std::move(p));
    start += years;
    ++at;
  }
  return life;
}

std::optional<PeriodsInForce> InForce(const LifePeriods& life, const CivilDate& date) {
  for (const auto& p : life.Periods) {
    if (!(p.Start <= date && date < p.End)) continue;
    PeriodsInForce f{&p, nullptr};
    for (const auto& s : p.Sub)
      if (s.Start <= date && date < s.End) f.Sub = &s;
    return f;
  }
  return std::nullopt;
}

int ThaiPlanetNumber(int body) {
  if (body < Sun || body > Ketu) throw std::out_of_range("no planet number for this body");
  return body - Sun + 1;
}

}  // namespace tavorin
