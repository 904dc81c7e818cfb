// SPDX-License-Identifier: AGPL-3.0-or-later
// The places the wheel's layout gives its texts, checked as boxes against
// the sectors the empty wheel's lines enclose (WheelRegions.h), and the
// drawing checked against the boxes: what is drawn is what was laid out.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "Calpl.h"
#include "CrowdedCharts.h"
#include "ThaiCalendar.h"
#include "Wheel.h"
#include "WheelHouseNames.h"
#include "WheelLayout.h"
#include "WheelRegions.h"

namespace tavorin::test {
namespace {

QRect Grown(const QRect& r) { return r.adjusted(-1, -1, 1, 1); }

TEST(WheelLayout, SymbolsStandInsideTheirSectorsApartFromEachOther) {
  for (const Crowd& crowd : Crowds()) {
    const WheelRegions& regions = RegionsAt(crowd.place);
    const std::u32string layout = LayoutOf(crowd);
    const auto symbols = LayOutWheel(layout, crowd.place, -1).symbols;
    ASSERT_EQ(symbols.size(), static_cast<std::size_t>(std::count_if(layout.begin(), layout.end(),
                                                                        [](char32_t c) { return c != U' '; })))
        << crowd.name;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      const PlacedSymbol& s = symbols[i];
      EXPECT_EQ(s.symbol, layout[static_cast<std::size_t>(s.position - 1)]) << crowd.name;
      EXPECT_TRUE(regions.Inside(Grown(s.ink), regions.OfSign(s.sign)))
          << crowd.name << ": the symbol at position " << s.position << " of sign " << s.sign << " reaches out of its sector";
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(Grown(s.ink).intersects(symbols[j].ink))
            << crowd.name << ": positions " << s.position << " and " << symbols[j].position << " touch";
    }
  }
}

// The almanac's cells are kept wherever they are good: the symbols of a
// sign stand elsewhere only when the ink of one of them on its own cell
// (with the character cell's top-left corner at the cell, in the same
// face) would reach out of the sector or touch another's. Without house
// names, which can ask a full sign to make room.
TEST(WheelLayout, ASignLeavesItsCellsOnlyWhenItMust) {
  int changed = 0;
  for (const Crowd& crowd : Crowds()) {
    const WheelRegions& regions = RegionsAt(crowd.place);
    const auto symbols = LayOutWheel(LayoutOf(crowd), crowd.place, -1).symbols;
    for (int sign = 0; sign < 12; ++sign) {
      std::vector<QRect> atHome;
      bool moved = false, resized = false;
      for (const PlacedSymbol& s : symbols) {
        if (s.sign != sign) continue;
        const QPoint cell = SymbolRoom(crowd.place, s.position).topLeft();
        const QPoint home(cell.x(), cell.y() + QFontMetrics(s.small ? ExtraSlotFont() : WheelFont()).ascent());
        resized = resized || s.small != IsExtraSlot(s.position);
        moved = moved || s.origin != home;
        atHome.push_back(s.ink.translated(home - s.origin));
      }
      if (resized) {  // set smaller than its cell's face: it had no room at full size
        ++changed;
        continue;
      }
      bool good = true;
      for (std::size_t i = 0; i < atHome.size(); ++i) {
        good = good && regions.Inside(Grown(atHome[i]), regions.OfSign(sign));
        for (std::size_t j = 0; j < i; ++j) good = good && !Grown(atHome[i]).intersects(atHome[j]);
      }
      EXPECT_EQ(moved, !good) << crowd.name << ": sign " << sign << (moved ? " left good cells" : " kept bad cells");
      changed += moved ? 1 : 0;
    }
  }
  EXPECT_GT(changed, 0);  // the crowds do push symbols off their cells
}

TEST(WheelLayout, EveryHouseNameHasAPlaceInItsSectorClearOfTheSymbols) {
  for (const Crowd& crowd : Crowds()) {
    const WheelRegions& regions = RegionsAt(crowd.place);
    const int ascendant = AscendantOf(crowd);
    const auto [symbols, names] = LayOutWheel(LayoutOf(crowd), crowd.place, ascendant);
    ASSERT_EQ(names.size(), 12u) << crowd.name;
    for (const PlacedHouseName& n : names) {
      EXPECT_EQ(n.sign, (ascendant + n.house) % 12) << crowd.name;
      EXPECT_EQ(n.text.toStdString(), HouseNames[static_cast<std::size_t>(n.house)]) << crowd.name;
      EXPECT_TRUE(regions.Inside(Grown(n.ink), regions.OfSign(n.sign)))
          << crowd.name << ": " << n.text.toStdString() << " reaches out of its sector";
      for (const PlacedSymbol& s : symbols)
        EXPECT_FALSE(Grown(n.ink).intersects(s.ink))
            << crowd.name << ": " << n.text.toStdString() << " touches the symbol at position " << s.position;
    }
  }
}

// Every pixel the wheel's texts change, on a picture at one and at two
// device pixels a unit, lies in the box of a symbol or a house name.
TEST(WheelLayout, TheDrawingKeepsToTheBoxesOfTheLayout) {
  for (const Crowd& crowd : Crowds())
    for (const int scale : {1, 2}) {
      const std::u32string layout = LayoutOf(crowd);
      const int ascendant = AscendantOf(crowd);
      const auto draw = [&](const std::u32string& l, bool names) {
        QImage picture(WheelPictureWidth * scale, WheelPictureHeight * scale, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.scale(scale, scale);
        DrawWheel(p, l, crowd.place, HouseNamesAscendant(ascendant, names));
        DrawHouseNames(p, crowd.place, ascendant, l, names);
        return picture;
      };
      const QImage empty = draw(EmptyLayout(), false), drawn = draw(layout, true);
      std::vector<QRect> boxes;
      const auto [symbols, names] = LayOutWheel(layout, crowd.place, ascendant);
      for (const PlacedSymbol& s : symbols) boxes.push_back(s.ink);
      for (const PlacedHouseName& n : names) boxes.push_back(n.ink);
      int astray = 0;
      QPoint first;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
          if (drawn.pixel(x, y) == empty.pixel(x, y)) continue;
          const QPoint unit(x / scale, y / scale);
          if (std::none_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(unit); }) &&
              astray++ == 0)
            first = unit;
        }
      EXPECT_EQ(astray, 0) << crowd.name << " at scale " << scale << ": ink outside every box, first at " << first.x()
                           << "," << first.y();
    }
}

}  // namespace
}  // namespace tavorin::test
