// SPDX-License-Identifier: AGPL-3.0-or-later
// The sectors of a wheel as the eye sees them: the four-connected regions
// of disc-coloured pixels that the empty wheel's lines and rims enclose.
// Tests of where the wheel puts its texts check them against these
// regions, not against the renderer's own idea of a sector.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Arculet.h"
#include "Calpl.h"
#include "Wheel.h"

namespace tavorin::test {

inline QImage DrawOneWheel(const std::u32string& layout, WheelPlace place) {
  QImage picture = NewWheelPicture();
  QPainter p(&picture);
  DrawWheel(p, layout, place);
  return picture;
}

// Every pixel of the disc colour carries the number of its region (a
// one-pixel diagonal line keeps two regions apart under
// four-connectivity); lines, rims and the outside carry -1.
struct WheelRegions {
  WheelPlace place;
  QImage empty;
  QImage walls;
  std::vector<int> label = std::vector<int>(static_cast<std::size_t>(WheelPictureWidth * WheelPictureHeight), -1);

  explicit WheelRegions(WheelPlace where) : place(where), empty(DrawOneWheel(EmptyLayout(), where)), walls(empty) {
    // A diagonal is drawn without its end point, which leaves a one-pixel
    // gap at the rim on the left; the sector still ends on the line as
    // drawn to the circle, so the diagonal is carried on to the rim here.
    const auto pt = WheelPoints(place);
    const int lo = 90, hi = 148;  // the central square's sides
    for (const auto& [i, c] : {std::pair{1, QPoint(lo, lo)}, std::pair{4, QPoint(lo, hi)},
                               std::pair{7, QPoint(hi, hi)}, std::pair{10, QPoint(hi, lo)}}) {
      const QPoint corner = c + QPoint(place.ox, place.oy);
      const QPoint end = pt[static_cast<std::size_t>(i)];
      const int dx = end.x() > corner.x() ? 1 : -1, dy = end.y() > corner.y() ? 1 : -1;
      for (QPoint q = corner; (q.x() - end.x()) * dx <= 2; q += QPoint(dx, dy)) walls.setPixel(q, WheelLineColour.rgb());
    }
    int next = 0;
    for (int y = 0; y < WheelPictureHeight; ++y)
      for (int x = 0; x < WheelPictureWidth; ++x)
        if (Free(x, y) && At(x, y) < 0) Fill(x, y, next++);
  }
  bool Free(int x, int y) const {
    return x >= 0 && y >= 0 && x < WheelPictureWidth && y < WheelPictureHeight &&
           walls.pixel(x, y) == WheelDiscColour.rgb();
  }
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= WheelPictureWidth || y >= WheelPictureHeight) return -1;
    return label[static_cast<std::size_t>(y * WheelPictureWidth + x)];
  }
  void Fill(int x0, int y0, int id) {
    std::vector<QPoint> stack{{x0, y0}};
    while (!stack.empty()) {
      const QPoint q = stack.back();
      stack.pop_back();
      if (!Free(q.x(), q.y()) || At(q.x(), q.y()) >= 0) continue;
      label[static_cast<std::size_t>(q.y() * WheelPictureWidth + q.x())] = id;
      stack.insert(stack.end(), {{q.x() + 1, q.y()}, {q.x() - 1, q.y()}, {q.x(), q.y() + 1}, {q.x(), q.y() - 1}});
    }
  }
  // Every pixel of the rectangle lies in region id.
  bool Inside(const QRect& r, int id) const {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (At(x, y) != id) return false;
    return true;
  }
  // The region of sign s (0..11): the one holding the point 80 px out from
  // the centre in the middle of its sector, Aries at the top and the signs
  // going on counter-clockwise 30 degrees each.
  int OfSign(int sign) const {
    const double a = 30.0 * sign;
    return At(static_cast<int>(std::lround(place.ox + 119 - 80 * SinDeg(a))),
              static_cast<int>(std::lround(place.oy + 119 - 80 * CosDeg(a))));
  }
};

// The regions of the natal or the transit wheel, worked out once.
inline const WheelRegions& RegionsAt(WheelPlace place) {
  static const WheelRegions natal(NatalWheelPlace), transit(TransitWheelPlace);
  return place.ox == NatalWheelPlace.ox ? natal : transit;
}

}  // namespace tavorin::test
