// SPDX-License-Identifier: AGPL-3.0-or-later
// The periods of a life: which planet rules the native's life (ดาวเสวยอายุ)
// and, inside its period, which planet is inserted (ดาวแทรก), from birth
// for a whole cycle; by the มหาทักษา of the Thai almanacs (the default)
// or by the ฤกษ์ systems of the ภารตะ school (วิมโศตตรี, อัษโฏตตรี).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "CivilDate.h"

namespace tavorin {

struct TChartWin;
struct ThaiChartFacts;

enum class PeriodSystem { Mahataksa, Vimshottari, Ashtottari };
// "mahataksa", "vimshottari", "ashtottari"; the reverse gives nullopt.
std::string_view PeriodSystemKey(PeriodSystem system);
std::optional<PeriodSystem> PeriodSystemFromKey(std::string_view key);
// "มหาทักษา", "วิมโศตตรี", "อัษโฏตตรี".
std::string_view PeriodSystemThaiName(PeriodSystem system);

// How a part of a year is laid on the calendar.
enum class YearReckoning {
  // Whole years and months on the calendar, the rest in days of a 30-day
  // month (ปี-เดือน-วัน).
  YearsMonthsDays,
  // Years of 365.2425 days counted in days.
  SolarDays,
};

struct PeriodOptions {
  PeriodSystem System = PeriodSystem::Mahataksa;
  // มหาทักษา: one born on Wednesday night starts with พุธ instead of ราหู.
  bool WednesdayNightAsMercury = false;
  YearReckoning Reckoning = YearReckoning::YearsMonthsDays;
};

// What the periods are reckoned from.
struct BirthMoment {
  CivilDate Date;         // the civil date of birth
  int AstroWeekday = 0;   // 0 = อาทิตย์ … 6 = เสาร์, 7 = พุธกลางคืน
  double MoonSidereal = 0;  // degrees
};
BirthMoment BirthOf(const TChartWin& natal, const ThaiChartFacts& facts);

struct SubPeriod {
  int Planet = 0;  // body index (Sun = 3 …)
  CivilDate Start, End;
  double Years = 0;  // its full length in years
};

struct Period {
  int Planet = 0;
  CivilDate Start, End;  // the first starts at birth
  int AgeFrom = 0, AgeTo = 0;  // completed years at the boundaries
  double Years = 0;      // its full length in years
  std::vector<SubPeriod> Sub;  // those before birth left out
};

struct LifePeriods {
  PeriodSystem System = PeriodSystem::Mahataksa;
  CivilDate Birth;
  double CycleYears = 108;
  // The first period's years left at birth (its whole length in มหาทักษา).
  double Balance = 0;
  std::vector<Period> Periods;  // from birth, at least one whole cycle
};

// A span in years as whole years, whole months and whole days of a 30-day
// month (ปี-เดือน-วัน), the days rounded down.
struct YearsMonthsDays {
  int Years = 0, Months = 0;
  std::int64_t Days = 0;
};
YearsMonthsDays SplitYears(double years);

// The years each planet serves, by body index; 0 for one that serves none.
double PeriodYears(PeriodSystem system, int planet);
// The planets in the order they serve, from any one of them.
const std::vector<int>& PeriodOrder(PeriodSystem system);

// The planet whose period is running at birth, and the part of its period
// already gone at birth (0 in มหาทักษา, which starts a period at birth).
struct PeriodEntry {
  int Planet = 0;
  double Elapsed = 0;  // 0 <= Elapsed < 1
};
PeriodEntry EntryAtBirth(const BirthMoment& birth, const PeriodOptions& options);

LifePeriods ComputeLifePeriods(const BirthMoment& birth, const PeriodOptions& options);

// The period and sub-period in force on a date (start <= date < end);
// nullopt before birth and after the last period.
struct PeriodsInForce {
  const Period* Main = nullptr;
  const SubPeriod* Sub = nullptr;
};
std::optional<PeriodsInForce> InForce(const LifePeriods& periods, const CivilDate& date);

// The planet number of the almanacs: 1 อาทิตย์ … 8 ราหู, 9 เกตุ.
int ThaiPlanetNumber(int body);

}  // namespace tavorin
