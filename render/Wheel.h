// SPDX-License-Identifier: AGPL-3.0-or-later
// The Thai zodiac wheel: a double circle cut into twelve sign sectors around
// a central square, with the bodies' symbols in their signs. The natal
// wheel stands at the top left of a 450 x 368 picture, the transit wheel at
// the bottom right.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace tavorin {

struct WheelTexts;

// The top-left corner of a wheel's 238 x 238 square on the picture.
struct WheelPlace {
  int ox;
  int oy;
};
inline constexpr WheelPlace NatalWheelPlace{0, 0};
inline constexpr WheelPlace TransitWheelPlace{212, 130};
inline constexpr int WheelSquare = 238;
inline constexpr int WheelPictureWidth = 450;
inline constexpr int WheelPictureHeight = 368;

inline const QColor WheelDiscColour(254, 254, 254);
inline const QColor WheelLineColour(0, 100, 0);
inline const QColor WheelRed(255, 0, 0);   // the ascendant and the Sun
inline const QColor WheelBlue(0, 0, 255);  // every other body

// A fresh picture: 450 x 368, white.
QImage NewWheelPicture();

// The twelve points where the sector lines meet the circle, i = 0..11 at
// 30i + 15 degrees from the top: (cx - trunc(115 sin a), cy - trunc(115 cos a)).
std::array<QPoint, 12> WheelPoints(WheelPlace place);
// The top-left corner of the symbol cell of layout row r (1..12), column
// c (1..18).
QPoint SymbolCell(WheelPlace place, int row, int col);
// The top-left corner of the character cell of further slot k (10..12) of
// sign s (0..11), the eleventh to thirteenth symbol of a sign, off the grid.
QPoint ExtraSlotCell(WheelPlace place, int sign, int k);
// The smaller face those further symbols are drawn in.
QFont ExtraSlotFont();
// The room the symbol at layout position pos (1..216) takes: its 12 x 18
// grid cell, or the 8 x 13 cell of a further slot at its own place.
QRect SymbolRoom(WheelPlace place, int pos);
// Whether layout position pos (1..216) is a further slot, drawn off the
// grid in ExtraSlotFont.
bool IsExtraSlot(int pos);
// "AngsanaUPC" bold, 18 points at 96 dots an inch.
QFont WheelFont();

// Draws one wheel from a 216-character layout (12 rows of 18, row-major)
// at its fixed place, in the painter's coordinates: a scaled painter gives
// a scaled wheel. The symbols stand where LayOutWheel (WheelLayout.h)
// puts them; houseNamesAscendant is the sign of the ascendant when the
// house names are written in too (DrawHouseNames), so that the symbols
// make room for them, and -1 when they are not. Inside its outer circle
// the wheel covers whatever was there; nothing outside it is touched.
// Lines are smoothed only where the painter's scale to device pixels
// (WholePixelScale) is fractional.
void DrawWheel(QPainter& painter, std::u32string_view layout, WheelPlace place, int houseNamesAscendant = -1);
// The same from a layout already worked out by LayOutWheel for this place,
// for a view that keeps it between repaints.
void DrawWheel(QPainter& painter, const WheelTexts& texts, WheelPlace place);
// Whether the painter maps a unit to a whole number of device pixels in
// both directions, its device's pixel ratio included.
bool WholePixelScale(const QPainter& painter);

}  // namespace tavorin
