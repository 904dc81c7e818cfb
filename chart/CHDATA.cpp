// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CHDATA.h"

namespace tavorin {

TChartEntry ChartEntry;

}  // namespace tavorin
