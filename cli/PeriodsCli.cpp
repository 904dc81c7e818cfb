// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PeriodsCli.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ctime>
#include <ostream>

#include "Calpl.h"
#include "EntryChecks.h"
#include "PeriodsText.h"
#include "Utf8Text.h"

namespace tavorin::cli {

using nlohmann::json;

void AddPeriodOptions(CLI::App& app, PeriodRequest& r) {
  app.add_flag("--periods", r.periods,
               "Print the periods of life of the natal chart (ดาวเสวยอายุ and ดาวแทรก) from birth for a whole cycle, "
               "and those in force at --at; with --page the printed pages gain a third, the periods' timeline and "
               "table");
  app.add_option("--period-system", r.system,
                 "System of the periods: mahataksa (default; the Thai มหาทักษา from the weekday of birth), "
                 "vimshottari or ashtottari (from the Moon's lunar mansion)")
      ->check(CLI::IsMember({"mahataksa", "vimshottari", "ashtottari"}));
  app.add_option("--at", r.at,
                 "The date whose periods in force are named, DD/MM/YYYY with the year in the Buddhist Era "
                 "(default: today), e.g. --at 17/12/2569");
  app.add_flag("--wednesday-night-mercury", r.wednesdayNightMercury,
               "มหาทักษา: one born on Wednesday night starts with พุธ (default: ราหู)");
  app.add_option("--period-days", r.reckoning,
                 "How a part of a year falls on the calendar: ymd (default; whole years and months on the "
                 "calendar, the rest in days of a 30-day month) or solar (years of 365.2425 days)")
      ->check(CLI::IsMember({"ymd", "solar"}));
}

PeriodOptions PeriodOptionsOf(const PeriodRequest& r) {
  PeriodOptions o;
  o.System = PeriodSystemFromKey(r.system).value_or(PeriodSystem::Mahataksa);
  o.WednesdayNightAsMercury = r.wednesdayNightMercury;
  o.Reckoning = r.reckoning == "solar" ? YearReckoning::SolarDays : YearReckoning::YearsMonthsDays;
  return o;
}

std::optional<CivilDate> AtDate(const std::string& text, std::string& problem) {
  if (text.empty()) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
  problem = DateProblem(text);
  if (!problem.empty()) return std::nullopt;
  // DD/MM/YYYY, checked above.
  const int day = Digits(text, 0, 2), month = Digits(text, 3, 2), yearBE = Digits(text, 6, 4);
  return CivilDate{ChristianYear(yearBE, month), month, day};
}

namespace {

json PeriodsJson(const LifePeriods& life, const CivilDate& at) {
  json doc;
  doc["system"] = std::string(PeriodSystemKey(life.System));
  doc["birth"] = IsoText(life.Birth);
  doc["balance_years"] = life.Balance;
  json periods = json::array();
  for (const auto& p : life.Periods) {
    json sub = json::array();
    for (const auto& s : p.Sub)
      sub.push_back({{"planet", ThaiPlanetNumber(s.Planet)}, {"start", IsoText(s.Start)}, {"end", IsoText(s.End)}});
    periods.push_back({{"planet", ThaiPlanetNumber(p.Planet)},
                       {"start", IsoText(p.Start)},
                       {"end", IsoText(p.End)},
                       {"age_from", p.AgeFrom},
                       {"age_to", p.AgeTo},
                       {"years", p.Years},
                       {"sub", std::move(sub)}});
  }
  doc["periods"] = std::move(periods);
  doc["at"] = IsoText(at);
  const auto f = InForce(life, at);
  if (!f) {
    doc["current"] = nullptr;
  } else {
    doc["current"] = {{"planet", ThaiPlanetNumber(f->Main->Planet)},
                      {"sub_planet", f->Sub ? json(ThaiPlanetNumber(f->Sub->Planet)) : json(nullptr)},
                      {"sub_end", f->Sub ? json(IsoText(f->Sub->End)) : json(nullptr)}};
  }
  return doc;
}

}  // namespace

void PrintPeriods(std::ostream& out, const LifePeriods& life, const CivilDate& at, bool asJson) {
  if (asJson) {
    out << PeriodsJson(life, at).dump(2) << '\n';
    return;
  }
  out << PeriodsTitle(life) << '\n';
  out << "วันที่ " << BuddhistText(at) << ": " << InForceText(life, at) << "\n\n";
  out << AlignedColumns(PeriodTableRows(life));
}

}  // namespace tavorin::cli
