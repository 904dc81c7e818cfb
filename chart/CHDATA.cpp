// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CHDATA.h"

#include <cstdio>

namespace tavorin {

TChartEntry ChartEntry;

std::string FormatDateText(int day, int month, int yearBE) {
  char year[16];
  std::snprintf(year, sizeof year, "%4d", yearBE);
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%.4s", day, month, year);
  return text;
}

std::string FormatTimeText(int hour, int minute, int second) {
  char text[48];
  std::snprintf(text, sizeof text, "%2d.%02d.%02d", hour, minute, second);
  return text;
}

}  // namespace tavorin
