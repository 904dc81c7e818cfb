// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WheelHouseNames.h"

#include <QPainter>

#include "WheelLayout.h"

namespace tavorin {

void DrawHouseNames(QPainter& p, WheelPlace place, int ascendantSign, std::u32string_view layout, bool show) {
  if (!show || ascendantSign < 0 || ascendantSign > 11) return;
  DrawHouseNames(p, LayOutWheel(layout, place, ascendantSign));
}

void DrawHouseNames(QPainter& p, const WheelTexts& texts) {
  if (texts.houseNames.empty()) return;
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(HouseNameFont());
  p.setPen(QColor(110, 110, 110));
  for (const PlacedHouseName& name : texts.houseNames) p.drawText(name.origin, name.text);
  p.restore();
}

}  // namespace tavorin
