// SPDX-License-Identifier: AGPL-3.0-or-later
// Row texts of the natal standard table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Calpl.h"

namespace tavorin {

// The header row: "ดาว", "สมผุส", "มาตรฐาน", "ตรียางค์", "ลูกพิษ", "นวางค์", "ฤกษ์", "หมวดฤกษ์".
extern const std::array<std::string_view, 8> StandardTableHeader;

// Columns 1..7 for body b (2..14): position text, dignity, drekkana sign,
// poison, navamsa sign with its vargottama mark (or a trailing blank),
// mansion, mansion group.
std::array<std::string, 7> StandardRow(const TChartWin& chart, int body);

}  // namespace tavorin
