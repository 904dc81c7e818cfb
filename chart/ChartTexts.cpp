// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ChartTexts.h"

namespace tavorin {

namespace {

constexpr std::string_view NatalName = "ดวงกำเนิด";
constexpr std::string_view TransitName = "ดวงจร";

std::string Joined(std::string_view prefix, std::string_view field) {
  std::string text(prefix);
  text += ' ';
  text += field;
  return text;
}

}  // namespace

const std::array<std::string_view, 3> PositionTableHeader = {"ดาว", "พื้นดวง", "ดวงจร"};
const std::array<std::string_view, 4> AspectTableHeader = {"ดาว", "ทำมุม", "ดาว", "วังกะ"};

HeaderLabelTexts HeaderStartTexts(bool transit) {
  return {Joined(transit ? TransitName : NatalName, "-"),
          "วันเดือนปี -",
          "เวลา -",
          "เขตเวลา -",
          "แลตติจูด -",
          "ลองกิจูด -"};
}

HeaderLabelTexts HeaderTexts(const TChartWin& chart, bool transit) {
  const TChartEntry& e = chart.Entry;
  return {Joined(transit ? TransitName : NatalName, e.Name.str()),
          Joined("วันที่", chart.DateCaption),
          Joined("เวลา", e.TimeText.str()),
          Joined("เขตเวลา", e.ZoneText.str()),
          Joined("แลตติจูด", e.LatText.str()),
          Joined("ลองกิจูด", e.LongText.str())};
}

}  // namespace tavorin
