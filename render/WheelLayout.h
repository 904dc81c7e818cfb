// SPDX-License-Identifier: AGPL-3.0-or-later
// Where a wheel's texts go, worked out without painting: each symbol of
// the layout and each house name, with the box of picture pixels its ink
// can touch. DrawWheel and DrawHouseNames draw exactly these, so the
// screen, the files and the printed page all show the same places.
//
// The rule: a symbol keeps its almanac cell when its ink stands there
// wholly inside its sign's sector, one pixel clear of the lines and the
// inner rim and of the other symbols of the sign. One that does not (the
// cells of a full sign reach over the rim and across the corner
// diagonals) moves to the nearest place where it does, by whole pixels;
// failing that it is set in the smaller face of the further slots. A
// house name stands where it always has (on its sector's middle line next
// to the rim, or a little to either side) when its ink is clear of every
// symbol there; otherwise it moves to the nearest place in its sector
// that is; where the sector has no such place, the sign's symbols make
// room for the name at its home, and find their places around it.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Wheel.h"

namespace tavorin {

struct PlacedSymbol {
  char32_t symbol;
  int position;   // in the layout, 1..216
  int sign;       // 0..11
  bool small;     // set in ExtraSlotFont rather than WheelFont
  QPoint origin;  // the left end of its baseline
  QRect ink;      // the picture pixels its ink can touch
};

struct PlacedHouseName {
  int house;  // 0 = ตนุ
  int sign;   // 0..11
  QString text;
  QPoint origin;
  QRect ink;
};

struct WheelTexts {
  std::vector<PlacedSymbol> symbols;         // in layout order, blanks left out
  std::vector<PlacedHouseName> houseNames;   // ตนุ first
};

// The symbols of a 216-character layout and, when ascendantSign is 0..11,
// the twelve house names of a chart whose ascendant is in that sign (none
// when it is outside 0..11). A name for which its sector has no room left
// even after its symbols made room is not placed.
WheelTexts LayOutWheel(std::u32string_view layout, WheelPlace place, int ascendantSign);

// How many layouts LayOutWheel has worked out in this process, so that a
// test can tell whether a view kept its layout or made it again.
std::uint64_t WheelLayoutsMade();

// The face the house names are written in.
QFont HouseNameFont();

}  // namespace tavorin
