// SPDX-License-Identifier: AGPL-3.0-or-later
// The widget that shows the wheels in the main window.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PositionSystem.h"
#include "Wheel.h"
#include "WheelLayout.h"

namespace tavorin {

// The wheels on screen: the same routine draws them straight onto the
// widget, so they stay sharp at any pixel density (QT_SCALE_FACTOR and the
// like); where the picture is white the panel behind shows through. Each
// wheel's layout (LayOutWheel) is worked out once, when it is first drawn,
// and kept until the wheel changes or the fonts do.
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
  // The same wheels on a white 450 x 368 picture, as the clipboard and the
  // picture files get it.
  QImage WhitePicture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Shown {
    WheelPlace place;
    std::u32string layout;
    int ascendantSign;
    bool houseNames;
    PositionSystem system;
    // Worked out on first use.
    mutable std::optional<WheelTexts> texts;
  };
  void PaintWheels(QPainter& painter) const;
  // Forgets the layouts: the next paint works them out again.
  void LayOutAgain();
  const WheelTexts& TextsOf(const Shown& wheel) const;
  // The last wheel drawn at each place, in drawing order.
  std::vector<Shown> wheels_;
};

}  // namespace tavorin
