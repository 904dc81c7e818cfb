// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WheelSystemMark.h"

#include <QPainter>
#include <utility>

#include "FormFonts.h"
#include "PositionsText.h"
#include "WheelHouseNames.h"
#include "WheelLayout.h"

namespace tavorin {

QRect SystemMarkRoom(WheelPlace place) {
  // The corners the two wheels leave free: 212 x 130 each.
  constexpr int width = WheelPictureWidth - WheelSquare, height = WheelPictureHeight - WheelSquare;
  if (place.ox == NatalWheelPlace.ox && place.oy == NatalWheelPlace.oy)
    return QRect(0, WheelSquare, width, height).adjusted(4, 4, -4, -4);
  return QRect(WheelSquare, 0, width, height).adjusted(4, 4, -4, -4);
}

void DrawSystemMark(QPainter& p, WheelPlace place, PositionSystem system, bool computed) {
  if (!computed || system == PositionSystem::Lahiri) return;
  const std::string caption = SystemCaption(system);
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(FormFont("MS Sans Serif", 13, false));
  p.setPen(WheelLineColour);
  // Under the natal wheel the mark keeps to the bottom left; above the
  // transit wheel, to the top right: each as far as it can be from the
  // other wheel.
  const bool natal = place.ox == NatalWheelPlace.ox && place.oy == NatalWheelPlace.oy;
  p.drawText(SystemMarkRoom(place), (natal ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignRight | Qt::AlignTop),
             QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  p.restore();
}

void PaintChartWheel(QPainter& p, const WheelTexts& texts, WheelPlace place, PositionSystem system, bool computed) {
  DrawWheel(p, texts, place);
  DrawHouseNames(p, texts);
  DrawSystemMark(p, place, system, computed);
}

int WheelAscendantSign(const TChartWin& chart) { return chart.Computed ? chart.Sign[Ascendant] : -1; }

void PaintChartWheels(QPainter& p, const TChartWin& natal, const TChartWin& transit, bool houseNames) {
  for (const auto& [chart, place] : {std::pair{&natal, NatalWheelPlace}, std::pair{&transit, TransitWheelPlace}}) {
    const int ascendant = HouseNamesAscendant(WheelAscendantSign(*chart), houseNames);
    PaintChartWheel(p, LayOutWheel(chart->SignLayout, place, ascendant), place, chart->System, chart->Computed);
  }
}

}  // namespace tavorin
