// SPDX-License-Identifier: AGPL-3.0-or-later
// Crowded signs on the wheel: five to nine bodies in one sign, on the arms
// (side squares) and on both halves of each corner triangle, on the natal
// and the transit wheel, drawn at one and at two device pixels a unit.
// Checked on the drawn pixels: every symbol stays inside its own sector,
// clear of the lines and the rim, and no house name touches a symbol.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

#include "Calpl.h"
#include "CrowdedCharts.h"
#include "Wheel.h"
#include "WheelHouseNames.h"
#include "WheelRegions.h"

namespace tavorin::test {
namespace {

// The symbols of one sign alone; the others blank.
std::u32string OnlySign(const std::u32string& layout, int sign) {
  std::u32string only = EmptyLayout();
  for (const int pos : SlotTable[static_cast<std::size_t>(sign)])
    only[static_cast<std::size_t>(pos - 1)] = layout[static_cast<std::size_t>(pos - 1)];
  return only;
}

// The wheel with its house names written in when names is set, or with
// its symbols alone where they stand for the names.
QImage Draw(const std::u32string& layout, WheelPlace place, int scale, int ascendantSign, bool names = true) {
  QImage picture(WheelPictureWidth * scale, WheelPictureHeight * scale, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.scale(scale, scale);
  DrawWheel(p, layout, place, ascendantSign);
  DrawHouseNames(p, place, ascendantSign, layout, names);
  return picture;
}

// The device pixels in which two pictures differ.
std::vector<QPoint> Changed(const QImage& before, const QImage& after) {
  std::vector<QPoint> changed;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) changed.emplace_back(x, y);
  return changed;
}

// The device pixel lies, with one picture pixel of margin all round, in
// the region id.
bool InRegion(const WheelRegions& regions, QPoint device, int scale, int id) {
  return regions.Inside(QRect(device.x() / scale - 1, device.y() / scale - 1, 3, 3), id);
}

TEST(CrowdedWheel, EverySymbolStaysInsideItsOwnSector) {
  for (const Crowd& crowd : Crowds())
    for (const int scale : {1, 2}) {
      const WheelRegions& regions = RegionsAt(crowd.place);
      const std::u32string layout = LayoutOf(crowd);
      const QImage empty = Draw(EmptyLayout(), crowd.place, scale, -1);
      for (int sign = 0; sign < 12; ++sign) {
        const int id = regions.OfSign(sign);
        ASSERT_GE(id, 0) << "sign " << sign;
        int outside = 0;
        QPoint first;
        for (const QPoint& q : Changed(empty, Draw(OnlySign(layout, sign), crowd.place, scale, AscendantOf(crowd), false)))
          if (!InRegion(regions, q, scale, id) && outside++ == 0) first = q;
        EXPECT_EQ(outside, 0) << crowd.name << " at scale " << scale << ": sign " << sign << " has ink outside its sector, first at "
                              << first.x() << "," << first.y();
      }
    }
}

TEST(CrowdedWheel, HouseNamesKeepClearOfEverySymbolAndInsideTheSectors) {
  for (const Crowd& crowd : Crowds())
    for (const int scale : {1, 2}) {
      const WheelRegions& regions = RegionsAt(crowd.place);
      const std::u32string layout = LayoutOf(crowd);
      const int ascendant = AscendantOf(crowd);
      const QImage empty = Draw(EmptyLayout(), crowd.place, scale, -1);
      const QImage symbols = Draw(layout, crowd.place, scale, ascendant, false);
      const QImage named = Draw(layout, crowd.place, scale, ascendant);
      const QRect frame = symbols.rect();
      std::vector<bool> ink(static_cast<std::size_t>(frame.width() * frame.height()), false);
      const auto at = [&](QPoint q) { return static_cast<std::size_t>(q.y() * frame.width() + q.x()); };
      for (const QPoint& q : Changed(empty, symbols)) ink[at(q)] = true;
      std::vector<int> sectors;
      for (int sign = 0; sign < 12; ++sign) sectors.push_back(regions.OfSign(sign));
      int touching = 0, astray = 0;
      for (const QPoint& q : Changed(symbols, named)) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            near = near || (frame.contains(q + QPoint(dx, dy)) && ink[at(q + QPoint(dx, dy))]);
        touching += near ? 1 : 0;
        bool inSector = false;
        for (const int id : sectors) inSector = inSector || InRegion(regions, q, scale, id);
        astray += inSector ? 0 : 1;
      }
      EXPECT_EQ(touching, 0) << crowd.name << " at scale " << scale << ": house-name pixels on or next to a symbol";
      EXPECT_EQ(astray, 0) << crowd.name << " at scale " << scale << ": house-name pixels on a line or the rim";
    }
}

}  // namespace
}  // namespace tavorin::test
