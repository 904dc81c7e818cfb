// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Wheel.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "Arculet.h"
#include "Calpl.h"
#include "FormFonts.h"
#include "WheelLayout.h"

namespace tavorin {

namespace {

// A line without its end point, as the wheel's lines are drawn. All of them
// run straight, level or at 45 degrees, so one step back along the longer
// axis is exactly the last pixel.
void LineTo(QPainter& p, QPoint from, QPoint to) {
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;
  const QPoint last(from.x() + dx * (steps - 1) / steps, from.y() + dy * (steps - 1) / steps);
  p.drawLine(from, last);
}

// Where the further symbols of each sign (its eleventh to thirteenth, taken
// only when more than ten bodies share the sign) stand: the top-left corner
// of the character cell, from the wheel's top-left corner, in the smaller
// face of ExtraSlotFont. The almanac's ten cells fill most of a sector, so
// these sit in the room left between them and the lines.
struct Offset {
  int x;
  int y;
};
constexpr std::array<std::array<Offset, SlotsPerSign - 10>, 12> ExtraSlotOffsets = {{
    {{{102, 33}, {132, 33}, {102, 23}}},
    {{{54, 39}, {83, 27}, {83, 18}}},
    {{{27, 75}, {20, 75}, {34, 75}}},
    {{{39, 129}, {32, 129}, {46, 129}}},
    {{{48, 170}, {60, 158}, {60, 148}}},
    {{{83, 189}, {83, 180}, {83, 198}}},
    {{{102, 183}, {132, 183}, {102, 193}}},
    {{{150, 189}, {150, 179}, {150, 199}}},
    {{{186, 171}, {174, 159}, {174, 149}}},
    {{{195, 129}, {188, 129}, {202, 129}}},
    {{{186, 51}, {207, 75}, {200, 75}}},
    {{{150, 27}, {150, 17}, {150, 37}}},
}};

// For each layout position, the extra slot it is (sign * 3 + k - 10), or -1
// for a cell drawn on the grid.
const std::array<int, LayoutSize>& ExtraSlotIndex() {
  static const std::array<int, LayoutSize> index = [] {
    std::array<int, LayoutSize> built;
    built.fill(-1);
    for (std::size_t s = 0; s < SlotTable.size(); ++s)
      for (std::size_t k = 10; k < SlotsPerSign; ++k)
        built[static_cast<std::size_t>(SlotTable[s][k] - 1)] = static_cast<int>(s * (SlotsPerSign - 10) + k - 10);
    return built;
  }();
  return index;
}

}  // namespace

QImage NewWheelPicture() {
  QImage picture(WheelPictureWidth, WheelPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

std::array<QPoint, 12> WheelPoints(WheelPlace place) {
  const int cx = place.ox + 119, cy = place.oy + 119;
  std::array<QPoint, 12> points;
  for (int i = 0; i < 12; ++i) {
    const double a = 30.0 * i + 15;
    // static_cast<int> cuts toward zero: -29.764 gives -29, so X(6) is 148.
    points[static_cast<std::size_t>(i)] =
        QPoint(cx - static_cast<int>(115 * SinDeg(a)), cy - static_cast<int>(115 * CosDeg(a)));
  }
  return points;
}

QPoint SymbolCell(WheelPlace place, int row, int col) {
  return QPoint(place.ox + 12 * col + 1, place.oy + 18 * row - 14);
}

QPoint ExtraSlotCell(WheelPlace place, int sign, int k) {
  const Offset o = ExtraSlotOffsets[static_cast<std::size_t>(sign)][static_cast<std::size_t>(k - 10)];
  return QPoint(place.ox + o.x, place.oy + o.y);
}

QFont ExtraSlotFont() { return FormFont("AngsanaUPC", 14, true); }

QRect SymbolRoom(WheelPlace place, int pos) {
  const auto& extraIndex = ExtraSlotIndex();
  const int i = pos - 1;
  if (const int extra = extraIndex[static_cast<std::size_t>(i)]; extra >= 0)
    return QRect(ExtraSlotCell(place, extra / (SlotsPerSign - 10), extra % (SlotsPerSign - 10) + 10), QSize(8, 13));
  return QRect(SymbolCell(place, i / LayoutCols + 1, i % LayoutCols + 1), QSize(12, 18));
}

bool IsExtraSlot(int pos) {
  return pos >= 1 && pos <= LayoutSize && ExtraSlotIndex()[static_cast<std::size_t>(pos - 1)] >= 0;
}

QFont WheelFont() {
  // 18 points at 96 dots an inch are 24 pixels, whatever the screen says.
  return FormFont("AngsanaUPC", 24, true);
}

bool WholePixelScale(const QPainter& p) {
  const QTransform& t = p.worldTransform();
  // The device painted on at last: a widget rendered into a picture
  // paints through the widget but onto the picture, at the picture's ratio.
  const QPaintEngine* engine = p.paintEngine();
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : p.device();
  const double ratio = device ? device->devicePixelRatio() : 1.0;
  const double sx = std::hypot(t.m11(), t.m12()) * ratio, sy = std::hypot(t.m21(), t.m22()) * ratio;
  const auto whole = [](double s) { return std::abs(s - std::round(s)) < 1e-9; };
  return whole(sx) && whole(sy);
}

void DrawWheel(QPainter& p, std::u32string_view layout, WheelPlace place, int houseNamesAscendant) {
  DrawWheel(p, LayOutWheel(layout, place, houseNamesAscendant), place);
}

void DrawWheel(QPainter& p, const WheelTexts& texts, WheelPlace place) {
  p.save();
  // Where a unit of the picture is a whole number of pixels the lines and
  // circles are drawn pixel-exact, as on the picture itself; at a
  // fractional ratio (1.5) such lines would step unevenly, so they are
  // smoothed there.
  p.setRenderHint(QPainter::Antialiasing, !WholePixelScale(p));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const int ox = place.ox, oy = place.oy;

  // 1. Discs: the outer one (pixels ox..ox+237) erases what an earlier
  // drawing left inside it; the two outlines make the double rim.
  p.setPen(QPen(WheelLineColour, 1));
  p.setBrush(WheelDiscColour);
  p.drawEllipse(QRect(ox, oy, WheelSquare - 1, WheelSquare - 1));
  p.drawEllipse(QRect(ox + 4, oy + 4, WheelSquare - 9, WheelSquare - 9));

  // 2-4. Hollow from here on; the eight sector lines.
  p.setBrush(Qt::NoBrush);
  const auto pt = WheelPoints(place);
  const auto X = [&](int i) { return pt[static_cast<std::size_t>(i)].x(); };
  const auto Y = [&](int i) { return pt[static_cast<std::size_t>(i)].y(); };
  LineTo(p, {X(0), Y(0)}, {X(5), Y(5)});    // left vertical
  LineTo(p, {X(11), Y(11)}, {X(6), Y(6)});  // right vertical
  LineTo(p, {X(2), Y(2)}, {X(9), Y(9)});    // upper horizontal
  LineTo(p, {X(3), Y(3)}, {X(8), Y(8)});    // lower horizontal
  LineTo(p, {X(0), Y(2)}, {X(1), Y(1)});    // corners of the square out to the circle
  LineTo(p, {X(0), Y(3)}, {X(4), Y(4)});
  LineTo(p, {X(11), Y(3)}, {X(7), Y(7)});
  LineTo(p, {X(11), Y(2)}, {X(10), Y(10)});

  // 5. Symbols, each at the origin its layout gives it (a wheel not cast
  // has none, and needs no face).
  if (!texts.symbols.empty()) {
    const QFont font = WheelFont(), extraFont = ExtraSlotFont();
    const char32_t ascendant = BodySymbolChar(Ascendant), sun = BodySymbolChar(Sun);
    for (const PlacedSymbol& s : texts.symbols) {
      p.setPen(s.symbol == ascendant || s.symbol == sun ? WheelRed : WheelBlue);
      p.setFont(s.small ? extraFont : font);
      p.drawText(s.origin, QString::fromUcs4(&s.symbol, 1));
    }
  }
  p.restore();
}

}  // namespace tavorin
