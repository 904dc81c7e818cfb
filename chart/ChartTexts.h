// SPDX-License-Identifier: AGPL-3.0-or-later
// Texts of the main window's header labels and table headers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Calpl.h"

namespace tavorin {

// The six header labels of one chart, in the order name, date, time, zone,
// latitude, longitude.
using HeaderLabelTexts = std::array<std::string, 6>;

// What the labels say before their chart is cast: "ดวงกำเนิด -" (or
// "ดวงจร -"), "วันเดือนปี -", "เวลา -", "เขตเวลา -", "แลตติจูด -", "ลองกิจูด -".
HeaderLabelTexts HeaderStartTexts(bool transit);

// What they say about a cast chart: each prefix and its blank joined to the
// entered field (DateCaption for the date; TimeText as the reckoning left it).
HeaderLabelTexts HeaderTexts(const TChartWin& chart, bool transit);

// Header row of the position table: "ดาว", "พื้นดวง", "ดวงจร".
extern const std::array<std::string_view, 3> PositionTableHeader;
// Header row of the three aspect tables: "ดาว", "ทำมุม", "ดาว", "วังกะ".
extern const std::array<std::string_view, 4> AspectTableHeader;

}  // namespace tavorin
