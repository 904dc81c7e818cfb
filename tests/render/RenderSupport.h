// SPDX-License-Identifier: AGPL-3.0-or-later
// What the renderer's tests share: the one ephemeris a program may own,
// and a chart cast from a fixed place in Bangkok.
#pragma once

#include "Calpl.h"
#include "Ephelon.h"
#include "SharedEphemeris.h"

namespace tavorin::test {

inline Ephelon& TestEphemeris() { return SharedEphemeris(); }

inline TChartWin CastInBangkok(const char* date, const char* time,
                               PositionSystem system = PositionSystem::Lahiri) {
  TChartEntry e;
  e.Name = "ทดสอบ";
  e.DateText = date;
  e.TimeText = time;
  e.ZoneText = "7.00H";
  e.LatText = "13.45N";
  e.LongText = "100.30E";
  return CastChart(e, NodeChoice::True, TestEphemeris(), system);
}

}  // namespace tavorin::test
