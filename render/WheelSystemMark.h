// SPDX-License-Identifier: AGPL-3.0-or-later
// The system of a wheel's positions, named in the picture beside it.
#pragma once

#include "Calpl.h"
#include "PositionSystem.h"
#include "Wheel.h"

class QPainter;

namespace tavorin {

// Writes "ระบบสมผุส: …" in the free corner of the picture beside the wheel
// (under the natal wheel at the left, above the transit wheel at the right)
// when the chart is cast in another system than the default one; a chart in
// the default system, or not cast, leaves the picture as it was. Drawn
// after DrawWheel, in the same coordinates.
void DrawSystemMark(QPainter& painter, WheelPlace place, PositionSystem system, bool computed);

// The room the mark takes, in the picture's coordinates.
QRect SystemMarkRoom(WheelPlace place);

// A chart's whole wheel from its layout (LayOutWheel): the wheel and its
// symbols, the house names the layout holds, and the mark of the system.
void PaintChartWheel(QPainter& painter, const WheelTexts& texts, WheelPlace place, PositionSystem system,
                     bool computed);

// The sign of a cast chart's ascendant, from which the houses are named;
// -1 for a chart not cast.
int WheelAscendantSign(const TChartWin& chart);

// Both charts' whole wheels at their places, natal first, each laid out
// afresh (with the house names when houseNames is set).
void PaintChartWheels(QPainter& painter, const TChartWin& natal, const TChartWin& transit, bool houseNames);

}  // namespace tavorin
