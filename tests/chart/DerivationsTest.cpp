// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Calpl.h"

namespace tavorin {
namespace {

TChartWin WithAll(double longitude) {
  TChartWin c;
  for (auto& b : c.Bodies) b.Sidereal = longitude;
  CalcDerivations(c);
  return c;
}

// The dignities of Thai standard astrology, written as the rules of the
// almanac state them (own signs, exaltation, มหาจักร, ราชาโชค) rather than
// as the cell table: each cell of the table is derived from these and
// compared, so a slip in either shows. ประ stands opposite an own sign,
// นิจ opposite the exaltation. Combined cells read in the order
// เกษตร, ประ, มหาจักร, อุจ, นิจ, ราชาโชค.
struct Rules {
  std::vector<int> own;
  int exalted = -1;  // -1: none
  int mahachak = -1;
  int rachachoke = -1;
};
const std::map<int, Rules> DignityRules = {
    {Sun, {{4}, 0, 3, 2}},        {Moon, {{3}, 1, 0, 5}},     {Mars, {{0, 7}, 9, 5, 1}},
    {Mercury, {{2, 5}, 5, 4, 4}}, {Jupiter, {{8, 11}, 3, 7, 0}}, {Venus, {{1, 6}, 11, 8, 3}},
    {Saturn, {{9}, 6, 1, 7}},     {Rahu, {{10}, 7, 9, 6}},     {Uranus, {{10}}},
    {Neptune, {{11}}},            {Pluto, {{0}}},
};

std::string ExpectedCell(int body, int sign) {
  const auto it = DignityRules.find(body);
  if (it == DignityRules.end()) return "-";
  const Rules& r = it->second;
  auto has = [](const std::vector<int>& v, int s) { return std::find(v.begin(), v.end(), s) != v.end(); };
  std::vector<std::string> labels;
  if (has(r.own, sign)) labels.push_back("เกษตร");
  for (int o : r.own)
    if ((o + 6) % 12 == sign) labels.push_back("ประ");
  if (r.mahachak == sign) labels.push_back("มหาจักร");
  if (r.exalted == sign) labels.push_back("อุจ");
  if (r.exalted >= 0 && (r.exalted + 6) % 12 == sign) labels.push_back("นิจ");
  if (r.rachachoke == sign) labels.push_back("ราชาโชค");
  if (labels.empty()) return "-";
  std::string cell = labels[0];
  for (std::size_t i = 1; i < labels.size(); ++i) cell += "," + labels[i];
  return cell;
}

TEST(Dignity, EveryCellOfTheTableFollowsTheRules) {
  for (int sign = 0; sign < 12; ++sign) {
    const TChartWin c = WithAll(sign * 30 + 12.5);
    for (int b = 1; b < BodyCount; ++b) {
      EXPECT_EQ(c.Sign[static_cast<std::size_t>(b)], sign);
      EXPECT_EQ(c.Dignity[static_cast<std::size_t>(b)], ExpectedCell(b, sign))
          << BodyNames[static_cast<std::size_t>(b)] << " in " << SignNames[static_cast<std::size_t>(sign)];
    }
  }
}

TEST(Dignity, EdgeCases) {
  struct Case {
    int body;
    double lon;
    int sign;
    const char* label;
  } cases[] = {
      {Sun, 0.0, 0, "อุจ"},        {Sun, 125.0, 4, "เกษตร"},       {Sun, 30.0, 1, "-"},  // a boundary opens the next sign
      {Mars, 45.0, 1, "ประ,ราชาโชค"}, {Mercury, 170.0, 5, "เกษตร,อุจ"}, {Mercury, 350.0, 11, "ประ,นิจ"},
      {Saturn, 315.0, 10, "-"},
  };
  for (const auto& c : cases) {
    const TChartWin chart = WithAll(c.lon);
    EXPECT_EQ(chart.Sign[static_cast<std::size_t>(c.body)], c.sign) << c.lon;
    EXPECT_EQ(chart.Dignity[static_cast<std::size_t>(c.body)], c.label) << c.body << " at " << c.lon;
  }
  for (double lon = 0; lon < 360; lon += 30) {
    const TChartWin chart = WithAll(lon);
    for (int b : {Meridian, Ascendant, Ketu}) EXPECT_EQ(chart.Dignity[static_cast<std::size_t>(b)], "-");
  }
}

TEST(Divisions, DrekkanaNavamsaAndMansionAtTheirEdges) {
  struct Case {
    double lon;
    int drekNo, drekSign;
    const char* poison;
    int navSign;
    const char* vargottama;
    int navNo, mansion, group;
    const char* code;
  } cases[] = {
      {0.0, 1, 0, "พิษนาค", 0, "(วรโคตม์)", 1, 0, 0, "0-4"},
      {45.0, 2, 5, "พิษสุนัข", 1, "(วรโคตม์)", 5, 3, 3, "-4-"},
      {355.0, 3, 7, " -", 10, " ", 8, 26, 8, "4-0"},
      {100.0, 2, 7, " -", 6, " ", 4, 7, 7, "-4-"},  // exactly 10 degrees into กรกฎ
      {40.0, 2, 5, "พิษสุนัข", 0, " ", 4, 3, 3, "-4-"},   // a mansion boundary opens the next mansion
      {300.0, 1, 10, " -", 6, " ", 1, 22, 4, "2-2"},
      {359.9999, 3, 7, " -", 11, "(วรโคตม์)", 9, 26, 8, "4-0"},
  };
  for (const auto& c : cases) {
    const TChartWin t = WithAll(c.lon);
    const std::size_t b = Sun;
    EXPECT_EQ(t.DrekNo[b], c.drekNo) << c.lon;
    EXPECT_EQ(t.DrekSign[b], c.drekSign) << c.lon;
    EXPECT_EQ(t.Poison[b], c.poison) << c.lon;
    EXPECT_EQ(t.NavSign[b], c.navSign) << c.lon;
    EXPECT_EQ(t.Vargottama[b], c.vargottama) << c.lon;
    EXPECT_EQ(t.NavNo[b], c.navNo) << c.lon;
    EXPECT_EQ(t.Mansion[b], c.mansion) << c.lon;
    EXPECT_EQ(t.MansionGroup[b], c.group) << c.lon;
    EXPECT_EQ(t.MansionCode[b], c.code) << c.lon;
  }
}

TEST(Divisions, PoisonClassesAndVargottamaOverTheZodiac) {
  // Exactly one poisoned drekkana in each sign, and a vargottama navamsa in
  // exactly one of the nine navamsas of every sign.
  for (int s = 0; s < 12; ++s) {
    int poisoned = 0, vargottama = 0;
    for (int p = 0; p < 3; ++p) poisoned += WithAll(s * 30 + p * 10 + 5).Poison[Sun] != " -";
    for (int n = 0; n < 9; ++n) vargottama += WithAll(s * 30 + n * 10.0 / 3 + 1).Vargottama[Sun] != " ";
    EXPECT_EQ(poisoned, 1) << s;
    EXPECT_EQ(vargottama, 1) << s;
  }
}

TEST(Divisions, RecastingOverwritesEverything) {
  TChartWin c = WithAll(355.0);
  for (auto& b : c.Bodies) b.Sidereal = 0.0;
  CalcDerivations(c);
  const TChartWin fresh = WithAll(0.0);
  EXPECT_EQ(c.Dignity, fresh.Dignity);
  EXPECT_EQ(c.Poison, fresh.Poison);
  EXPECT_EQ(c.Vargottama, fresh.Vargottama);
  EXPECT_EQ(c.Mansion, fresh.Mansion);
}

}  // namespace
}  // namespace tavorin
