// SPDX-License-Identifier: AGPL-3.0-or-later
// Charts with crowded signs for the wheel's tests: five to nine bodies in
// one sign (two signs in one case), on every kind of sector, on the natal
// and the transit wheel, and a few with eleven to thirteen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Calpl.h"
#include "Wheel.h"

namespace tavorin::test {

struct Crowd {
  const char* name;
  std::map<int, int> bodiesInSign;  // sign -> how many bodies stand in it
  int houseOnFirst;                 // the house (0 = ตนุ) written in the first crowded sign
  WheelPlace place;
};

// House names as ThaiCalendar.h numbers them: 1 กดุมภะ, 2 สหัชชะ, 7 มรณะ,
// 11 วินาศ and so on. The names that showed over symbols in the window
// (สหัชชะ, มรณะ, วินาศ over ๗, ๓, ๑) are among them, and each kind of
// sector has a crowded case.
inline const std::vector<Crowd>& Crowds() {
  static const std::vector<Crowd> crowds = {
      {"TopArm", {{0, 9}}, 7, NatalWheelPlace},
      {"TopLeftUpperHalf", {{1, 7}}, 2, TransitWheelPlace},
      {"TopLeftLeftHalf", {{2, 8}}, 11, NatalWheelPlace},
      {"LeftArm", {{3, 6}}, 1, TransitWheelPlace},
      {"BottomLeftLeftHalf", {{4, 9}}, 4, NatalWheelPlace},
      {"BottomLeftLowerHalf", {{5, 5}}, 9, TransitWheelPlace},
      {"BottomArm", {{6, 8}}, 8, NatalWheelPlace},
      {"ScorpioAndSagittariusAcrossTheirDiagonal", {{7, 6}, {8, 6}}, 2, TransitWheelPlace},
      {"ScorpioFull", {{7, 9}}, 7, NatalWheelPlace},
      {"SagittariusFull", {{8, 9}}, 11, TransitWheelPlace},
      {"RightArm", {{9, 7}}, 5, NatalWheelPlace},
      {"TopRightRightHalf", {{10, 8}}, 6, TransitWheelPlace},
      {"TopRightUpperHalf", {{11, 9}}, 3, NatalWheelPlace},
      // More than ten, with the further slots taken (no real sky puts
      // Rahu and Ketu, always opposite, in one sign: the bound of the
      // layout, not of the sky).
      {"ElevenOnTheLeftArm", {{3, 11}}, 0, NatalWheelPlace},
      {"TwelveInTheBottomRightLowerHalf", {{7, 12}}, 10, TransitWheelPlace},
      {"ThirteenInTheTopLeftUpperHalf", {{1, 13}}, 7, NatalWheelPlace},
      {"ThirteenInTheTopRightRightHalf", {{10, 13}}, 2, TransitWheelPlace},
  };
  return crowds;
}

// The layout of a chart with the crowd: the last bodies in body order (พ,
// น, ๐, ๙, ๘, ๗, ...) fill the crowded signs, the rest stand one to a sign
// elsewhere, as PlaceSymbols lays them out.
inline std::u32string LayoutOf(const Crowd& crowd) {
  TChartWin chart;
  int body = LastShownBody;
  for (const auto& [sign, count] : crowd.bodiesInSign)
    for (int i = 0; i < count; ++i) chart.Bodies[static_cast<std::size_t>(body--)].Sidereal = 30.0 * sign + 3 + i;
  int other = crowd.bodiesInSign.begin()->first;
  for (; body >= FirstShownBody; --body) {
    do other = (other + 5) % 12;
    while (crowd.bodiesInSign.count(other) > 0);
    chart.Bodies[static_cast<std::size_t>(body)].Sidereal = 30.0 * other + 17;
  }
  PlaceSymbols(chart);
  return chart.SignLayout;
}

inline int AscendantOf(const Crowd& crowd) { return (crowd.bodiesInSign.begin()->first - crowd.houseOnFirst + 12) % 12; }

}  // namespace tavorin::test
