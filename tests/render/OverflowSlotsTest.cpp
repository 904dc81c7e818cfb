// SPDX-License-Identifier: AGPL-3.0-or-later
// The eleventh to thirteenth slots of a sign, taken only when more than ten
// bodies share it: each symbol drawn there stands wholly inside its own
// sector, clear of the sector lines and the rim, and apart from every other
// symbol of the sign, wherever the layout moves the sign's symbols to. Checked on the drawn pixels, not on the slot table:
// the sectors are the regions the empty wheel's lines enclose, the symbols
// the pixels a symbol changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Calpl.h"
#include "Wheel.h"
#include "WheelLayout.h"
#include "WheelRegions.h"

namespace tavorin::test {
namespace {

constexpr WheelPlace Place = NatalWheelPlace;

QImage Draw(const std::u32string& layout) { return DrawOneWheel(layout, Place); }

const WheelRegions& Regions() {
  static const WheelRegions regions(Place);
  return regions;
}

// The bounding box of the pixels that one symbol alone at layout position
// pos (1..216) changes on the empty wheel.
QRect Ink(int pos, char32_t ch) {
  std::u32string layout = EmptyLayout();
  layout[static_cast<std::size_t>(pos - 1)] = ch;
  const QImage drawn = Draw(layout);
  const QImage& empty = Regions().empty;
  QRect box;
  // Inside the wheel's square, with room for a symbol reaching over it.
  for (int y = Place.oy; y < Place.oy + WheelSquare + 20; ++y)
    for (int x = Place.ox; x < Place.ox + WheelSquare + 20; ++x)
      if (drawn.pixel(x, y) != empty.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// Any shown body can be the eleventh, twelfth or thirteenth of its sign,
// so a slot's room is the union of every shown symbol drawn there.
QRect SlotRoom(int pos) {
  static std::map<int, QRect> rooms;
  if (const auto it = rooms.find(pos); it != rooms.end()) return it->second;
  QRect room;
  for (int b = FirstShownBody; b <= LastShownBody; ++b) room |= Ink(pos, BodySymbolChar(b));
  return rooms[pos] = room;
}

// The region a sign's symbols stand in: the one holding the middle of its
// first slot's symbols (the almanac's own place for the sign's first body).
int SectorOf(int sign) {
  const QRect first = SlotRoom(SlotTable[static_cast<std::size_t>(sign)][0]);
  return Regions().At(first.center().x(), first.center().y());
}

TEST(OverflowSlots, TheTwelveSectorsAreTwelveRegionsOfTheEmptyWheel) {
  const WheelRegions& regions = Regions();
  const QPoint square(Place.ox + 119, Place.oy + 119);  // the central square
  const QPoint ring(Place.ox + 2, Place.oy + 119);      // between the two rims
  std::vector<int> seen;
  for (int s = 0; s < 12; ++s) {
    const int id = SectorOf(s);
    ASSERT_GE(id, 0) << "sign " << s;
    EXPECT_NE(id, regions.At(square.x(), square.y())) << "sign " << s;
    EXPECT_NE(id, regions.At(ring.x(), ring.y())) << "sign " << s;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << "sign " << s;
    seen.push_back(id);
  }
}

// Each extra slot, with any symbol in it and one pixel of margin all
// round, lies in its sign's region: inside the inner rim, off every line.
TEST(OverflowSlots, EachExtraSlotStandsInsideItsSectorClearOfTheLines) {
  for (int s = 0; s < 12; ++s) {
    const int sector = SectorOf(s);
    for (int k = 10; k < SlotsPerSign; ++k) {
      const int pos = SlotTable[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
      const QRect room = SlotRoom(pos);
      ASSERT_FALSE(room.isEmpty()) << "sign " << s << " slot " << k + 1;
      EXPECT_TRUE(Regions().Inside(room.adjusted(-1, -1, 1, 1), sector))
          << "sign " << s << " slot " << k + 1 << " at " << room.x() << "," << room.y() << " " << room.width()
          << "x" << room.height();
      // The room the house names keep clear of covers the drawn symbol.
      EXPECT_TRUE(SymbolRoom(Place, pos).contains(room)) << "sign " << s << " slot " << k + 1;
    }
  }
}

// A sign with eleven to thirteen bodies: whatever the layout does to make
// them fit, every symbol stands inside the sector, one pixel clear of the
// lines and the rim, and apart from every other symbol of the sign.
TEST(OverflowSlots, NoSymbolOfAFullSignOverlapsAnother) {
  for (int s = 0; s < 12; ++s)
    for (int count = 11; count <= SlotsPerSign; ++count) {
      TChartWin chart;
      for (int b = FirstShownBody; b <= LastShownBody; ++b)
        chart.Bodies[static_cast<std::size_t>(b)].Sidereal = b - FirstShownBody < count ? 30.0 * s + 12.5 : 30.0 * ((s + 6) % 12);
      PlaceSymbols(chart);
      const auto symbols = LayOutWheel(chart.SignLayout, Place, -1).symbols;
      for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i].sign != s) continue;
        EXPECT_TRUE(Regions().Inside(symbols[i].ink.adjusted(-1, -1, 1, 1), SectorOf(s)))
            << "sign " << s << " with " << count << ": position " << symbols[i].position;
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_FALSE(symbols[i].ink.adjusted(-1, -1, 1, 1).intersects(symbols[j].ink))
              << "sign " << s << " with " << count << ": positions " << symbols[i].position << " and "
              << symbols[j].position;
      }
    }
}

// A chart with all thirteen shown bodies in one sign shows thirteen
// symbols: thirteen boxes apart from each other, each holding ink, and no
// ink of the sign outside them.
TEST(OverflowSlots, ThirteenBodiesInOneSignDrawAllThirteenSymbols) {
  for (const int s : {0, 1, 4, 7, 9, 11}) {  // arms and both halves of corners
    TChartWin chart;
    for (auto& b : chart.Bodies) b.Sidereal = 30.0 * s + 12.5;
    PlaceSymbols(chart);
    const QImage full = Draw(chart.SignLayout);
    const QImage& empty = Regions().empty;
    const auto symbols = LayOutWheel(chart.SignLayout, Place, -1).symbols;
    ASSERT_EQ(symbols.size(), static_cast<std::size_t>(SlotsPerSign)) << "sign " << s;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      const QRect box = symbols[i].ink;
      bool inked = false;
      for (int y = box.top(); y <= box.bottom() && !inked; ++y)
        for (int x = box.left(); x <= box.right() && !inked; ++x)
          inked = full.pixel(x, y) != empty.pixel(x, y);
      EXPECT_TRUE(inked) << "sign " << s << ": position " << symbols[i].position;
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(box.intersects(symbols[j].ink)) << "sign " << s << ": position " << symbols[i].position;
    }
    int outside = 0;
    for (int y = 0; y < WheelPictureHeight; ++y)
      for (int x = 0; x < WheelPictureWidth; ++x)
        if (full.pixel(x, y) != empty.pixel(x, y) &&
            std::none_of(symbols.begin(), symbols.end(), [&](const PlacedSymbol& p) { return p.ink.contains(x, y); }))
          ++outside;
    EXPECT_EQ(outside, 0) << "sign " << s;
  }
}

}  // namespace
}  // namespace tavorin::test
