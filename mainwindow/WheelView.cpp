// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WheelView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "WheelHouseNames.h"
#include "WheelSystemMark.h"

namespace tavorin {

TWheelView::TWheelView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground, false);
  setFixedSize(WheelPictureWidth, WheelPictureHeight);
  connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &TWheelView::LayOutAgain);
}

void TWheelView::LayOutAgain() {
  for (Shown& w : wheels_) w.texts.reset();
  update();
}

void TWheelView::ShowWheel(std::u32string_view layout, WheelPlace place, int ascendantSign, bool houseNames,
                           PositionSystem system) {
  const auto at = [place](const Shown& w) { return w.place.ox == place.ox && w.place.oy == place.oy; };
  std::optional<WheelTexts> texts;
  // The same symbols and names at the same place keep their layout.
  if (const auto same = std::find_if(wheels_.begin(), wheels_.end(), at);
      same != wheels_.end() && same->layout == layout && same->ascendantSign == ascendantSign &&
      same->houseNames == houseNames)
    texts = std::move(same->texts);
  std::erase_if(wheels_, at);
  wheels_.push_back({place, std::u32string(layout), ascendantSign, houseNames, system, std::move(texts)});
  update();
}

const WheelTexts& TWheelView::TextsOf(const Shown& w) const {
  if (!w.texts) w.texts = LayOutWheel(w.layout, w.place, HouseNamesAscendant(w.ascendantSign, w.houseNames));
  return *w.texts;
}

void TWheelView::PaintWheels(QPainter& p) const {
  for (const Shown& w : wheels_) PaintChartWheel(p, TextsOf(w), w.place, w.system, w.ascendantSign >= 0);
}

QImage TWheelView::ShownPicture(qreal pixelRatio) const {
  QImage shown(size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(pixelRatio);
  shown.fill(Qt::transparent);
  QPainter p(&shown);
  PaintWheels(p);
  return shown;
}

QImage TWheelView::WhitePicture() const {
  QImage picture = NewWheelPicture();
  QPainter p(&picture);
  PaintWheels(p);
  return picture;
}

// In the widget's own coordinates: the painter maps them to device pixels,
// so a wheel is drawn at the screen's density, never enlarged from a bitmap.
void TWheelView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintWheels(p);
}

// The layouts measure the symbols and names in their fonts: other fonts
// can put them elsewhere.
bool TWheelView::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) LayOutAgain();
  return QWidget::event(event);
}

}  // namespace tavorin
