// SPDX-License-Identifier: AGPL-3.0-or-later
// The texts of the periods of a life, shared by the window's table, the
// printed pages and the command line.
#pragma once

#include <string>
#include <vector>

#include "LifePeriods.h"

namespace tavorin {

// A length in years as the almanacs write it: "1 ปี 2 เดือน 20 วัน", the
// zero parts left out ("4 เดือน"), whole days.
std::string SpanText(double years);

// The table: a heading row, then for each period a row (planet, from, to,
// ages, length) followed by its sub-periods, indented, with their dates.
std::vector<std::vector<std::string>> PeriodTableRows(const LifePeriods& life);

// "ดาวเสวยอายุ (มหาทักษา) เกิด 01/01/2568": the system and the birth date.
std::string PeriodsTitle(const LifePeriods& life);

// "ดาวเสวยอายุ อังคาร (17/12/2563 - 17/12/2571) ดาวแทรก พุธ ถึง 27/04/2570"
// for the date, or a note that the date is outside the periods.
std::string InForceText(const LifePeriods& life, const CivilDate& date);

}  // namespace tavorin
