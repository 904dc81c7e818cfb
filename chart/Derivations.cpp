// SPDX-License-Identifier: AGPL-3.0-or-later
// Thai standard derivations: dignity, drekkana and poison, navamsa, mansion.
#include <cmath>

#include "Calpl.h"

namespace tavorin {
namespace {

using Row = std::array<std::string_view, 12>;
// Rows by body index; bodies without a row (meridian, ascendant, Ketu)
// have no dignity in any sign. An empty cell is "-".
const std::array<Row, BodyCount> DignityTable = {{
    {},  // Aries point
    {},  // meridian
    {},  // ascendant
    {"อุจ", "", "ราชาโชค", "มหาจักร", "เกษตร", "", "นิจ", "", "", "", "ประ", ""},
    {"มหาจักร", "อุจ", "", "เกษตร", "", "ราชาโชค", "", "นิจ", "", "ประ", "", ""},
    {"เกษตร", "ประ,ราชาโชค", "", "นิจ", "", "มหาจักร", "ประ", "เกษตร", "", "อุจ", "", ""},
    {"", "", "เกษตร", "", "มหาจักร,ราชาโชค", "เกษตร,อุจ", "", "", "ประ", "", "", "ประ,นิจ"},
    {"ราชาโชค", "", "ประ", "อุจ", "", "ประ", "", "มหาจักร", "เกษตร", "นิจ", "", "เกษตร"},
    {"ประ", "เกษตร", "", "ราชาโชค", "", "นิจ", "เกษตร", "ประ", "มหาจักร", "", "", "อุจ"},
    {"นิจ", "มหาจักร", "", "ประ", "", "", "อุจ", "ราชาโชค", "", "เกษตร", "", ""},
    {"", "นิจ", "", "", "ประ", "", "ราชาโชค", "อุจ", "", "มหาจักร", "เกษตร", ""},
    {},  // Ketu
    {"", "", "", "", "ประ", "", "", "", "", "", "เกษตร", ""},
    {"", "", "", "", "", "ประ", "", "", "", "", "", "เกษตร"},
    {"เกษตร", "", "", "", "", "", "ประ", "", "", "", "", ""},
}};

// Poison class of each sign: the poisoned drekkana number and its label.
struct PoisonClass {
  int drekNo;
  std::string_view label;
};
constexpr PoisonClass Naga{1, "พิษนาค"}, Dog{2, "พิษสุนัข"}, Garuda{3, "พิษครุฑ"};
constexpr std::array<PoisonClass, 12> PoisonBySign = {Naga, Dog,  Garuda, Garuda, Dog,  Naga,
                                                      Dog,  Garuda, Naga, Garuda, Dog, Naga};
constexpr std::string_view NoPoison = " -";

constexpr std::array<std::string_view, 9> MansionCodes = {"0-4", "-4-", "1-3", "-4-", "2-2",
                                                           "-4-", "3-1", "-4-", "4-0"};

// Integer part of a quotient that lies in 0..limit-1 for longitudes in range.
int Part(double q, int limit) {
  if (!(q >= 0)) return 0;
  const int v = static_cast<int>(q);
  return v < limit ? v : limit - 1;
}

// x / (n/3), worked in extended precision and then rounded to a double,
// so that a longitude exactly on a boundary (10 degrees into a sign, 40
// degrees) falls into the part that begins there.
double ThirdsQuotient(double x, int n) {
  return static_cast<double>(static_cast<long double>(x) * 3 / n);
}

double SiderealOf(const TChartWin& chart, int b) { return chart.Bodies[static_cast<std::size_t>(b)].Sidereal; }

}  // namespace

int SignOf(double longitude) { return Part(longitude / 30, 12); }

std::string_view DignityLabel(int body, int sign) {
  if (body < 0 || body >= BodyCount || sign < 0 || sign > 11) return "-";
  const std::string_view cell = DignityTable[static_cast<std::size_t>(body)][static_cast<std::size_t>(sign)];
  return cell.empty() ? "-" : cell;
}

void CalcDignity(TChartWin& chart) {
  for (int b = 1; b < BodyCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    chart.Sign[i] = SignOf(SiderealOf(chart, b));
    chart.Dignity[i] = DignityLabel(b, chart.Sign[i]);
  }
}

void CalcDrekkana(TChartWin& chart) {
  for (int b = 1; b < BodyCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    const double lon = SiderealOf(chart, b);
    const int s = SignOf(lon);
    chart.Sign[i] = s;
    const int p = Part((lon - 30.0 * s) / 10, 3);
    chart.DrekSign[i] = (s + 4 * p) % 12;
    chart.DrekNo[i] = p + 1;
    const PoisonClass& cls = PoisonBySign[static_cast<std::size_t>(s)];
    chart.Poison[i] = chart.DrekNo[i] == cls.drekNo ? cls.label : NoPoison;
  }
}

void CalcNavamsa(TChartWin& chart) {
  for (int b = 1; b < BodyCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    const double lon = SiderealOf(chart, b);
    const double q = lon / 40;
    chart.NavSign[i] = Part((q - std::trunc(q)) * 12, 12);
    chart.Vargottama[i] = chart.NavSign[i] == SignOf(lon) ? "(วรโคตม์)" : " ";
    chart.NavNo[i] = Part(ThirdsQuotient(lon - 30.0 * chart.Sign[i], 10), 9) + 1;
  }
}

void CalcMansion(TChartWin& chart) {
  for (int b = 1; b < BodyCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    const int m = Part(ThirdsQuotient(SiderealOf(chart, b), 40), 27);
    chart.Mansion[i] = m;
    chart.MansionGroup[i] = m % 9;
    chart.MansionCode[i] = MansionCodes[static_cast<std::size_t>(m % 9)];
  }
}

void CalcDerivations(TChartWin& chart) {
  CalcDignity(chart);
  CalcDrekkana(chart);
  CalcNavamsa(chart);
  CalcMansion(chart);
}

}  // namespace tavorin
