// SPDX-License-Identifier: AGPL-3.0-or-later
// The house names (ภพ) written small in the wheel's sign sectors.
#pragma once

#include "Wheel.h"

class QPainter;

namespace tavorin {

struct WheelTexts;

// Writes each house's name in its sign's sector where LayOutWheel
// (WheelLayout.h) puts it: in the middle next to the rim, where the symbol
// slots are the last to fill, or clear of the symbols of the layout. Does
// nothing when show is false or ascendantSign is outside 0..11 (a chart
// not cast). Drawn after DrawWheel, in the same coordinates, which is
// given the same ascendant sign when show is set.
void DrawHouseNames(QPainter& painter, WheelPlace place, int ascendantSign, std::u32string_view layout, bool show);
// The names a layout already worked out holds (none when it was made
// without an ascendant sign).
void DrawHouseNames(QPainter& painter, const WheelTexts& texts);
// What DrawWheel is given as the ascendant of the house names.
inline int HouseNamesAscendant(int ascendantSign, bool show) { return show ? ascendantSign : -1; }

}  // namespace tavorin
