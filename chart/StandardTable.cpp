// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StandardTable.h"

namespace tavorin {

const std::array<std::string_view, 8> StandardTableHeader = {
    "ดาว", "สมผุส", "มาตรฐาน", "ตรียางค์", "ลูกพิษ", "นวางค์", "ฤกษ์", "หมวดฤกษ์",
};

std::array<std::string, 7> StandardRow(const TChartWin& chart, int body) {
  const auto b = static_cast<std::size_t>(body);
  const auto sign = [](int s) { return std::string(SignNames[static_cast<std::size_t>(s)]); };
  return {
      PositionText(chart, body),
      chart.Dignity[b],
      sign(chart.DrekSign[b]),
      chart.Poison[b],
      sign(chart.NavSign[b]) + chart.Vargottama[b],
      std::string(MansionNames[static_cast<std::size_t>(chart.Mansion[b])]),
      std::string(MansionGroupNames[static_cast<std::size_t>(chart.MansionGroup[b])]),
  };
}

}  // namespace tavorin
