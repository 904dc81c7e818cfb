// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WheelView.h"

#include <QPainter>

#include "WheelHouseNames.h"
#include "WheelSystemMark.h"

namespace tavorin {

TWheelView::TWheelView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground, false);
  setFixedSize(WheelPictureWidth, WheelPictureHeight);
}

void TWheelView::ShowWheel(std::u32string_view layout, WheelPlace place, int ascendantSign, bool houseNames,
                           PositionSystem system) {
  std::erase_if(wheels_, [place](const Shown& w) { return w.place.ox == place.ox && w.place.oy == place.oy; });
  wheels_.push_back({place, std::u32string(layout), ascendantSign, houseNames, system});
  update();
}

void TWheelView::PaintWheels(QPainter& p) const {
  for (const Shown& w : wheels_) {
    DrawWheel(p, w.layout, w.place, HouseNamesAscendant(w.ascendantSign, w.houseNames));
    DrawHouseNames(p, w.place, w.ascendantSign, w.layout, w.houseNames);
    DrawSystemMark(p, w.place, w.system, w.ascendantSign >= 0);
  }
}

QImage TWheelView::ShownPicture(qreal pixelRatio) const {
  QImage shown(size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(pixelRatio);
  shown.fill(Qt::transparent);
  QPainter p(&shown);
  PaintWheels(p);
  return shown;
}

// In the widget's own coordinates: the painter maps them to device pixels,
// so a wheel is drawn at the screen's density, never enlarged from a bitmap.
void TWheelView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintWheels(p);
}

}  // namespace tavorin
