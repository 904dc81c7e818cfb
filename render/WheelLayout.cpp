// SPDX-License-Identifier: AGPL-3.0-or-later
#include "WheelLayout.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>

#include "Arculet.h"
#include "Calpl.h"
#include "FormFonts.h"
#include "ThaiCalendar.h"

namespace tavorin {

namespace {

// The pixels a text's outline touches when its baseline starts at origin.
// Text is drawn smoothed, so every pixel the outline reaches into may
// take ink; at one device pixel a unit the fonts are hinted upright,
// which can lift a glyph's top into the pixel row above.
QRect InkAt(const QPainterPath& outline, QPoint origin) {
  const QRectF b = outline.boundingRect().translated(origin);
  const int left = static_cast<int>(std::floor(b.left())), top = static_cast<int>(std::floor(b.top())) - 1;
  const int right = static_cast<int>(std::ceil(b.right())), bottom = static_cast<int>(std::ceil(b.bottom()));
  return QRect(QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
}

// Shaping a text for its outline costs more than all the rest of a
// layout, and a wheel asks for the same few texts over and over: each
// thread keeps those it has shaped.
QPainterPath Outline(const QFont& font, const QString& text) {
  thread_local QHash<QString, QPainterPath> shaped;
  const QString key = font.key() + QChar(u'\n') + text;
  if (const auto it = shaped.constFind(key); it != shaped.constEnd()) return *it;
  QPainterPath path;
  path.addText(QPointF(0, 0), font, text);
  shaped.insert(key, path);
  return path;
}

// Whether every pixel of r (picture pixels) lies in sign's sector of the
// wheel at place, off its lines and inside its inner rim. In the wheel's
// own pixels (u, v from its top-left corner) the lines are u = 90 and
// u = 148, v = 90 and v = 148, and the diagonals u = v (top-left and
// bottom-right corners) and u + v = 238 (the other two); the inner rim is
// drawn round (118.5, 118.5), its nearest pixel centres 113.54 from it.
bool InSector(int sign, const QRect& r, WheelPlace place) {
  const int L = r.left() - place.ox, R = r.right() - place.ox, T = r.top() - place.oy, B = r.bottom() - place.oy;
  for (const int u : {L, R})
    for (const int v : {T, B})
      if ((u - 118) * (u - 118) + (v - 118) * (v - 118) >= 12890) return false;
  const bool left = R < 90, middleX = L > 90 && R < 148, right = L > 148;
  const bool top = B < 90, middleY = T > 90 && B < 148, bottom = T > 148;
  switch (sign) {
    case 0: return middleX && top;
    case 1: return left && top && B < L;
    case 2: return left && top && T > R;
    case 3: return left && middleY;
    case 4: return left && bottom && R + B < 238;
    case 5: return left && bottom && L + T > 238;
    case 6: return middleX && bottom;
    case 7: return right && bottom && T > R;
    case 8: return right && bottom && B < L;
    case 9: return right && middleY;
    case 10: return right && top && L + T > 238;
    case 11: return right && top && R + B < 238;
    default: return false;
  }
}

// One pixel of white round every text.
QRect WithMargin(const QRect& r) { return r.adjusted(-1, -1, 1, 1); }

bool Clear(const QRect& box, const std::vector<QRect>& taken) {
  const QRect grown = WithMargin(box);
  return std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return grown.intersects(t); });
}

// Steps away from a home place, nearest first: every whole-pixel offset
// within a sector's reach (no sector is 90 pixels across), ties taken
// level before upright, then left and up before right and down.
const std::vector<QPoint>& StepsOut() {
  static const std::vector<QPoint> steps = [] {
    constexpr int Reach = 90;
    std::vector<QPoint> built;
    for (int dy = -Reach; dy <= Reach; ++dy)
      for (int dx = -Reach; dx <= Reach; ++dx)
        if (dx * dx + dy * dy <= Reach * Reach) built.emplace_back(dx, dy);
    std::stable_sort(built.begin(), built.end(), [](QPoint a, QPoint b) {
      const int da = a.x() * a.x() + a.y() * a.y(), db = b.x() * b.x() + b.y() * b.y();
      if (da != db) return da < db;
      if (std::abs(a.y()) != std::abs(b.y())) return std::abs(a.y()) < std::abs(b.y());
      return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return built;
  }();
  return steps;
}

// The nearest origin to home at which the outline stands inside the sector
// clear of what is taken.
std::optional<QPoint> NearestFree(const QPainterPath& outline, QPoint home, int sign, WheelPlace place,
                                  const std::vector<QRect>& taken) {
  const QRect atHome = InkAt(outline, home);
  for (const QPoint& step : StepsOut()) {
    const QRect box = atHome.translated(step);
    if (InSector(sign, WithMargin(box), place) && Clear(box, taken)) return home + step;
  }
  return std::nullopt;
}

// For each layout position (0-based), its sign, or -1 where no slot is.
const std::array<int, LayoutSize>& SignOfPosition() {
  static const std::array<int, LayoutSize> signs = [] {
    std::array<int, LayoutSize> built;
    built.fill(-1);
    for (std::size_t s = 0; s < SlotTable.size(); ++s)
      for (const int pos : SlotTable[s]) built[static_cast<std::size_t>(pos - 1)] = static_cast<int>(s);
    return built;
  }();
  return signs;
}

QString TextOf(char32_t c) { return QString::fromUcs4(&c, 1); }

// Symbols at their almanac cells.
std::vector<PlacedSymbol> AtTheirCells(std::u32string_view layout, WheelPlace place) {
  // A wheel not cast has no symbols: no face to load for it.
  if (layout.find_first_not_of(U' ') == std::u32string_view::npos) return {};
  const QFont font = WheelFont(), smallFont = ExtraSlotFont();
  const int ascent = QFontMetrics(font).ascent(), smallAscent = QFontMetrics(smallFont).ascent();
  std::vector<PlacedSymbol> placed;
  for (std::size_t i = 0; i < layout.size() && i < static_cast<std::size_t>(LayoutSize); ++i) {
    if (layout[i] == U' ') continue;
    const int pos = static_cast<int>(i) + 1;
    const bool extra = IsExtraSlot(pos);
    const QPoint cell = SymbolRoom(place, pos).topLeft();
    const QPoint origin(cell.x(), cell.y() + (extra ? smallAscent : ascent));
    placed.push_back({layout[i], pos, SignOfPosition()[i], extra, origin,
                      InkAt(Outline(extra ? smallFont : font, TextOf(layout[i])), origin)});
  }
  return placed;
}

// Moves a sign's symbols together, keeping the almanac's arrangement of
// them: the rows drawn closer (to 80 percent of their distance, where the
// glyphs of two rows still keep a pixel apart) and then the columns (to 92
// percent), about the middle of the symbols, and the whole shifted as
// little as it must, until every symbol stands inside the sector, clear of
// the others and of what is reserved. Leaves them as they are and says
// false when no such arrangement is found.
bool DrawTogether(const std::vector<PlacedSymbol*>& symbols, int sign, WheelPlace place,
                  const std::vector<QRect>& reserved) {
  QPointF middle;
  for (const PlacedSymbol* s : symbols) middle += QPointF(s->origin);
  middle /= static_cast<double>(symbols.size());
  constexpr int Reach = 30;
  for (const double rows : {1.0, 0.95, 0.9, 0.85, 0.8})
    for (const double columns : {1.0, 0.96, 0.92}) {
      std::vector<QPoint> moves;
      std::vector<QRect> inks;
      for (const PlacedSymbol* s : symbols) {
        const QPointF from = QPointF(s->origin) - middle;
        const QPoint to = (middle + QPointF(from.x() * columns, from.y() * rows)).toPoint();
        moves.push_back(to - s->origin);
        inks.push_back(s->ink.translated(to - s->origin));
      }
      bool apart = true;
      for (std::size_t i = 0; i < inks.size() && apart; ++i)
        apart = Clear(inks[i], std::vector<QRect>(inks.begin(), inks.begin() + static_cast<std::ptrdiff_t>(i)));
      if (!apart) continue;
      for (const QPoint& step : StepsOut()) {
        if (step.x() * step.x() + step.y() * step.y() > Reach * Reach) break;
        const bool fits = std::all_of(inks.begin(), inks.end(), [&](const QRect& ink) {
          const QRect at = ink.translated(step);
          return InSector(sign, WithMargin(at), place) && Clear(at, reserved);
        });
        if (!fits) continue;
        for (std::size_t i = 0; i < symbols.size(); ++i) {
          symbols[i]->origin += moves[i] + step;
          symbols[i]->ink = inks[i].translated(step);
        }
        return true;
      }
    }
  return false;
}

// Sets a sign's symbols afresh in level rows across its sector, all in one
// face: rows one pixel apart, each row's symbols one pixel apart and
// centred in the room the row has, the rows nearest the wheel's middle
// filled first, at most four to a row where the sector has rows enough,
// in slot order, left to right. The rows are set at the
// height where the sector holds the most. Says false, changing nothing,
// when the sector has no room for them all.
bool SetInRows(const std::vector<PlacedSymbol*>& symbols, int sign, WheelPlace place, const std::vector<QRect>& reserved,
               const QFont& font, bool small) {
  // One cell for all: as wide as the widest ink, as high as the highest
  // ink above the baseline and the deepest below it.
  std::vector<QPainterPath> outlines;
  int width = 0, above = 0, below = 0;
  for (const PlacedSymbol* s : symbols) {
    outlines.push_back(Outline(font, TextOf(s->symbol)));
    const QRect ink = InkAt(outlines.back(), QPoint(0, 0));
    width = std::max(width, ink.width());
    above = std::max(above, -ink.top());
    below = std::max(below, ink.bottom() + 1);
  }
  const int height = above + below;
  const double cy = place.oy + 118.5;
  struct Row {
    int top;
    int first;  // the left edge of the leftmost cell that fits
    int count;
  };
  std::vector<Row> best;
  int bestCount = -1;
  for (int phase = 0; phase <= height; ++phase) {
    std::vector<Row> rows;
    int count = 0;
    for (int top = place.oy + 4 + phase; top + height <= place.oy + 234; top += height + 1) {
      int first = -1, last = -1;
      for (int x = place.ox + 4; x + width <= place.ox + 234; ++x) {
        const QRect cell(x, top, width, height);
        if (InSector(sign, WithMargin(cell), place) && Clear(cell, reserved)) {
          if (first < 0) first = x;
          last = x;
        } else if (first >= 0) {
          break;
        }
      }
      if (first < 0) continue;
      rows.push_back({top, first, (last - first) / (width + 1) + 1});
      count += rows.back().count;
    }
    if (count > bestCount) {
      bestCount = count;
      best = rows;
    }
  }
  if (bestCount < static_cast<int>(symbols.size())) return false;
  std::stable_sort(best.begin(), best.end(), [&](const Row& a, const Row& b) {
    return std::abs(a.top + height / 2.0 - cy) < std::abs(b.top + height / 2.0 - cy);
  });
  // At most four to a row, as the almanac's cells stand, where the
  // sector has rows enough.
  int fourToARow = 0;
  for (const Row& row : best) fourToARow += std::min(row.count, 4);
  const int most = fourToARow >= static_cast<int>(symbols.size()) ? 4 : LayoutCols;
  std::size_t next = 0;
  for (const Row& row : best) {
    const int here = std::min({row.count, most, static_cast<int>(symbols.size() - next)});
    if (here <= 0) break;
    // The room the row has, shared out evenly at either end.
    const int room = (row.count - here) * (width + 1);
    int x = row.first + room / 2;
    for (int i = 0; i < here; ++i, ++next, x += width + 1) {
      PlacedSymbol* s = symbols[next];
      const QRect ink = InkAt(outlines[next], QPoint(0, 0));
      s->small = small;
      s->origin = QPoint(x + (width - ink.width()) / 2 - ink.left(), row.top + above);
      s->ink = InkAt(outlines[next], s->origin);
    }
  }
  return true;
}

// Places the symbols of one sign, each starting from its cell (as
// AtTheirCells left it), keeping off what is reserved. When every symbol
// stands well on its own cell, all keep their cells; otherwise they move
// together (DrawTogether), or are set afresh in rows (SetInRows), in the
// face of the further slots when the larger one does not fit. Failing
// that, every symbol that stands well on
// its own cell keeps it, in slot order, and the others find the nearest
// free place, keeping off the further slots' cells too, which are the
// eleventh to thirteenth bodies' own whether taken or not. Without
// smallerToo it stops short of the smaller face and says false when the
// larger one has no room, the symbols then left half placed for another
// call to place afresh.
bool PlaceSign(std::vector<PlacedSymbol>& placed, const std::vector<PlacedSymbol>& atCells, int sign,
               WheelPlace place, const std::vector<QRect>& reserved, bool smallerToo = true) {
  std::vector<QRect> taken = reserved;
  std::vector<PlacedSymbol*> all, movers;
  for (const int pos : SlotTable[static_cast<std::size_t>(sign)]) {
    const auto it = std::find_if(placed.begin(), placed.end(), [pos](const PlacedSymbol& s) { return s.position == pos; });
    if (it == placed.end()) continue;
    *it = atCells[static_cast<std::size_t>(it - placed.begin())];
    all.push_back(&*it);
    if (InSector(sign, WithMargin(it->ink), place) && Clear(it->ink, taken))
      taken.push_back(it->ink);
    else
      movers.push_back(&*it);
  }
  if (movers.empty()) return true;
  const QFont font = WheelFont(), smallFont = ExtraSlotFont();
  if (DrawTogether(all, sign, place, reserved)) return true;
  if (SetInRows(all, sign, place, reserved, font, false)) return true;
  if (!smallerToo) return false;
  if (SetInRows(all, sign, place, reserved, smallFont, true)) return true;
  for (int k = 10; k < SlotsPerSign; ++k)
    taken.push_back(SymbolRoom(place, SlotTable[static_cast<std::size_t>(sign)][static_cast<std::size_t>(k)]));
  for (PlacedSymbol* s : movers) {
    const QString text = TextOf(s->symbol);
    const QPainterPath outline = Outline(s->small ? smallFont : font, text);
    if (const auto at = NearestFree(outline, s->origin, sign, place, taken)) {
      s->origin = *at;
    } else if (!s->small) {
      // The smaller face, centred where the larger one would have stood.
      const QPainterPath smaller = Outline(smallFont, text);
      const QPoint home = s->origin + (outline.boundingRect().center() - smaller.boundingRect().center()).toPoint();
      s->small = true;
      s->origin = NearestFree(smaller, home, sign, place, taken).value_or(home);
    }
    s->ink = InkAt(Outline(s->small ? smallFont : font, text), s->origin);
    taken.push_back(s->ink);
  }
  return true;
}

std::vector<QRect> InksOf(const std::vector<PlacedSymbol>& symbols) {
  std::vector<QRect> inks;
  for (const PlacedSymbol& s : symbols) inks.push_back(s.ink);
  return inks;
}

std::atomic<std::uint64_t> layoutsMade{0};

}  // namespace

std::uint64_t WheelLayoutsMade() { return layoutsMade.load(std::memory_order_relaxed); }

QFont HouseNameFont() { return FormFont("Cordia New", 13, false); }

WheelTexts LayOutWheel(std::u32string_view layout, WheelPlace place, int ascendantSign) {
  layoutsMade.fetch_add(1, std::memory_order_relaxed);
  WheelTexts texts;
  const std::vector<PlacedSymbol> atCells = AtTheirCells(layout, place);
  texts.symbols = atCells;
  for (int sign = 0; sign < 12; ++sign) PlaceSign(texts.symbols, atCells, sign, place, {});
  if (ascendantSign < 0 || ascendantSign > 11) return texts;

  const QFont font = HouseNameFont();
  const double cx = place.ox + 119, cy = place.oy + 119;
  for (int h = 0; h < 12; ++h) {
    const int sign = (ascendantSign + h) % 12;
    const std::string_view utf8 = HouseNames[static_cast<std::size_t>(h)];
    const QString name = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QPainterPath outline = Outline(font, name);
    const QRectF ink = outline.boundingRect();
    // Sign s has its sector around 30s degrees, counted as WheelPoints
    // counts, its lines 15 degrees either side. The name's home is next to
    // the rim, as far out as its ink stays within 110 px of the centre (the
    // inner rim is at 114): on the sector's middle line, or a little to
    // either side where the middle holds a symbol.
    const auto homeAt = [&](double angle) {
      const double dx = -SinDeg(angle), dy = -CosDeg(angle);
      const auto fits = [&](double radius) {
        const double x = cx + radius * dx, y = cy + radius * dy;
        for (const double cornerX : {x - ink.width() / 2, x + ink.width() / 2})
          for (const double cornerY : {y - ink.height() / 2, y + ink.height() / 2})
            if ((cornerX - cx) * (cornerX - cx) + (cornerY - cy) * (cornerY - cy) > 110.0 * 110.0) return false;
        return true;
      };
      double r = 108;
      while (r > 60 && !fits(r)) r -= 1;
      // The ink centred on the point.
      return QPointF(cx + r * dx - ink.center().x(), cy + r * dy - ink.center().y()).toPoint();
    };
    const auto findPlace = [&]() -> std::optional<QPoint> {
      std::vector<QRect> taken = InksOf(texts.symbols);
      for (const PlacedHouseName& n : texts.houseNames) taken.push_back(n.ink);
      for (const double offset : {0.0, -7.0, 7.0, -11.0, 11.0}) {
        const QPoint candidate = homeAt(30.0 * sign + offset);
        const QRect box = InkAt(outline, candidate);
        if (InSector(sign, WithMargin(box), place) && Clear(box, taken)) return candidate;
      }
      return NearestFree(outline, homeAt(30.0 * sign), sign, place, taken);
    };
    std::optional<QPoint> at = findPlace();
    if (!at) {
      // The sign is too full for the name: its symbols make room for it,
      // at full size around one of its homes where they can, or else in
      // the smaller face around the first, or as near it as the sector
      // allows.
      for (const double offset : {0.0, -7.0, 7.0, -11.0, 11.0}) {
        const QRect box = InkAt(outline, homeAt(30.0 * sign + offset));
        if (InSector(sign, WithMargin(box), place) && PlaceSign(texts.symbols, atCells, sign, place, {box}, false)) {
          at = findPlace();
          break;
        }
      }
      const QPoint home = homeAt(30.0 * sign);
      const auto nameAt = InSector(sign, WithMargin(InkAt(outline, home)), place)
                              ? std::optional<QPoint>(home)
                              : NearestFree(outline, home, sign, place, {});
      if (!at && nameAt) {
        PlaceSign(texts.symbols, atCells, sign, place, {InkAt(outline, *nameAt)});
        at = findPlace();
      } else if (!at) {
        PlaceSign(texts.symbols, atCells, sign, place, {});
      }
    }
    if (!at) continue;
    texts.houseNames.push_back({h, sign, name, *at, InkAt(outline, *at)});
  }
  return texts;
}

}  // namespace tavorin
