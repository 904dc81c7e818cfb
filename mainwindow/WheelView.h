// SPDX-License-Identifier: AGPL-3.0-or-later
// The widget that shows the wheels in the main window.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "PositionSystem.h"
#include "Wheel.h"

namespace tavorin {

// The wheels on screen: the same routine draws them straight onto the
// widget, so they stay sharp at any pixel density (QT_SCALE_FACTOR and the
// like); where the picture is white the panel behind shows through.
class TWheelView : public QWidget {
  Q_OBJECT

 public:
  explicit TWheelView(QWidget* parent = nullptr);
  // Draws a wheel over what is shown, as DrawWheel (and DrawHouseNames,
  // when houseNames is set) draws it on the picture, with the mark of its
  // system (DrawSystemMark) when it is cast (ascendantSign 0..11).
  void ShowWheel(std::u32string_view layout, WheelPlace place, int ascendantSign = -1, bool houseNames = false,
                 PositionSystem system = PositionSystem::Lahiri);
  // What is shown, at the given pixel density: transparent where the panel
  // shows through.
  QImage ShownPicture(qreal pixelRatio = 1) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintWheels(QPainter& painter) const;
  struct Shown {
    WheelPlace place;
    std::u32string layout;
    int ascendantSign;
    bool houseNames;
    PositionSystem system;
  };
  // The last wheel drawn at each place, in drawing order.
  std::vector<Shown> wheels_;
};

}  // namespace tavorin
