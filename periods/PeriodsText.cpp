// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PeriodsText.h"

#include "Calpl.h"

namespace tavorin {

namespace {

std::string Name(int planet) { return std::string(BodyNames[static_cast<std::size_t>(planet)]); }

}  // namespace

std::string SpanText(double years) {
  const YearsMonthsDays span = SplitYears(years);
  std::string s;
  auto part = [&s](std::int64_t n, const char* unit) {
    if (n == 0) return;
    if (!s.empty()) s += ' ';
    s += std::to_string(n) + ' ' + unit;
  };
  part(span.Years, "ปี");
  part(span.Months, "เดือน");
  part(span.Days, "วัน");
  return s.empty() ? "0 วัน" : s;
}

std::vector<std::vector<std::string>> PeriodTableRows(const LifePeriods& life) {
  std::vector<std::vector<std::string>> rows{{"ดาว", "ตั้งแต่", "ถึง", "อายุ", "ระยะ"}};
  for (const auto& p : life.Periods) {
    rows.push_back({Name(p.Planet), BuddhistText(p.Start), BuddhistText(p.End),
                    std::to_string(p.AgeFrom) + "-" + std::to_string(p.AgeTo) + " ปี", SpanText(p.Years)});
    for (const auto& s : p.Sub)
      rows.push_back({"  แทรก " + Name(s.Planet), BuddhistText(s.Start), BuddhistText(s.End), "",
                      SpanText(s.Years)});
  }
  return rows;
}

std::string PeriodsTitle(const LifePeriods& life) {
  return "ดาวเสวยอายุ (" + std::string(PeriodSystemThaiName(life.System)) + ") เกิด " + BuddhistText(life.Birth);
}

std::string InForceText(const LifePeriods& life, const CivilDate& date) {
  const auto f = InForce(life, date);
  if (!f) return "วันที่ " + BuddhistText(date) + " อยู่นอกช่วงดาวเสวยอายุ";
  std::string s = "ดาวเสวยอายุ " + Name(f->Main->Planet) + " (" + BuddhistText(f->Main->Start) + " - " +
                  BuddhistText(f->Main->End) + ")";
  if (f->Sub) s += " ดาวแทรก " + Name(f->Sub->Planet) + " ถึง " + BuddhistText(f->Sub->End);
  return s;
}

}  // namespace tavorin
