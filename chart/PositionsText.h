// SPDX-License-Identifier: AGPL-3.0-or-later
// The positions (สมผุส) of the natal and the transit chart as text: what the
// positions text file holds and what the positions page prints.
#pragma once

#include <string>
#include <vector>

#include "Calpl.h"
#include "ChartTexts.h"

namespace tavorin {

// The six header lines of a chart as the main window's labels show them:
// the chart's texts once it is present (Computed), the start texts before.
HeaderLabelTexts ShownHeaderTexts(const TChartWin& chart, bool transit);

// The position table of the present charts: a header row ("ดาว" and
// "พื้นดวง" and/or "ดวงจร") and one row per body 2..14 with its name and
// its position text in each present chart, natal first. A chart that is
// not present has no column; with neither present the result is empty.
std::vector<std::vector<std::string>> PositionTableRows(const TChartWin& natal, const TChartWin& transit);

// The positions text file: for each present chart (natal first) its six
// header lines and an empty line, then the position table in columns lined
// up by display width. UTF-8, lines ended by "\n". Empty when no chart is
// present.
std::string PositionsText(const TChartWin& natal, const TChartWin& transit);

}  // namespace tavorin
