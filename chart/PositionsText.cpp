// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PositionsText.h"

#include "Utf8Text.h"

namespace tavorin {

HeaderLabelTexts ShownHeaderTexts(const TChartWin& chart, bool transit) {
  return chart.Computed ? HeaderTexts(chart, transit) : HeaderStartTexts(transit);
}

std::vector<std::vector<std::string>> PositionTableRows(const TChartWin& natal, const TChartWin& transit) {
  std::vector<const TChartWin*> charts;
  std::vector<std::string> header{std::string(PositionTableHeader[0])};
  if (natal.Computed) {
    charts.push_back(&natal);
    header.emplace_back(PositionTableHeader[1]);
  }
  if (transit.Computed) {
    charts.push_back(&transit);
    header.emplace_back(PositionTableHeader[2]);
  }
  if (charts.empty()) return {};

  std::vector<std::vector<std::string>> rows{std::move(header)};
  for (int b = FirstShownBody; b <= LastShownBody; ++b) {
    std::vector<std::string> row{std::string(BodyNames[static_cast<std::size_t>(b)])};
    for (const TChartWin* chart : charts) row.push_back(PositionText(*chart, b));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string PositionsText(const TChartWin& natal, const TChartWin& transit) {
  std::string text;
  for (const bool transitChart : {false, true}) {
    const TChartWin& chart = transitChart ? transit : natal;
    if (!chart.Computed) continue;
    for (const std::string& line : HeaderTexts(chart, transitChart)) text += line + '\n';
    text += '\n';
  }
  return text + AlignedColumns(PositionTableRows(natal, transit));
}

}  // namespace tavorin
