// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PrintPages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "FormFonts.h"
#include "PositionsText.h"
#include "QtText.h"
#include "WheelSystemMark.h"
#include "StandardTable.h"
#include "Wheel.h"

namespace tavorin {

namespace {

using Rows = std::vector<std::vector<QString>>;

constexpr double PageWidth = 720;  // layout units across a page
constexpr double WheelScale = 1.5;
constexpr double Gap = 18;         // between the parts of a page
constexpr double CellPadding = 8;  // left and right of a cell's text

QFont HeaderFont() { return FormFont("System", 15); }
// The face of the tables on screen, a little larger for paper.
QFont TableFont(bool bold) { return FormFont("Cordia New", 24, bold); }

// Scales the painter so that content fills the width of the area, or its
// height when it would otherwise run off the page, and draws it.
void PaintScaled(QPainter& p, const QRectF& area, const QSizeF& content, const std::function<void()>& draw) {
  const double scale = std::min(area.width() / content.width(), area.height() / content.height());
  p.save();
  p.translate(area.topLeft());
  p.scale(scale, scale);
  draw();
  p.restore();
}

// ------------------------------------------------------------ header lines

// The header's lines: six, and a seventh under them when each side names
// the system of its chart.
double HeaderHeight(const QPainter& p, bool withSystem = false, bool withCalendar = false) {
  return (6 + (withSystem ? 1 : 0) + (withCalendar ? 1 : 0)) * QFontMetricsF(HeaderFont(), p.device()).lineSpacing();
}

// The natal chart's six lines on the left half, the transit chart's on the
// right, each followed by the system of its chart when asked and the chart
// is present. A line too long for its half is set smaller, never cut.
void DrawHeaders(QPainter& p, const TChartWin& natal, const TChartWin& transit, double width,
                 bool withSystem = false, const std::array<std::string, 2>& calendar = {}) {
  const bool withCalendar = !calendar[0].empty() || !calendar[1].empty();
  const QFont font = HeaderFont();
  const double lineSpacing = QFontMetricsF(font, p.device()).lineSpacing();
  const double half = width / 2, room = half - 12;
  p.setPen(Qt::black);
  for (const bool transitSide : {false, true}) {
    const TChartWin& chart = transitSide ? transit : natal;
    const HeaderLabelTexts header = ShownHeaderTexts(chart, transitSide);
    std::vector<std::string> lines(header.begin(), header.end());
    if (withCalendar) lines.push_back(calendar[transitSide ? 1 : 0]);
    if (withSystem && chart.Computed) lines.push_back(SystemCaption(chart.System));
    const double x = transitSide ? half : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const QString text = Q(lines[i]);
      QFont f = font;
      while (QFontMetricsF(f, p.device()).horizontalAdvance(text) > room && f.pixelSize() > 6)
        f.setPixelSize(f.pixelSize() - 1);
      p.setFont(f);
      const double baseline = static_cast<double>(i) * lineSpacing + QFontMetricsF(font, p.device()).ascent();
      p.drawText(QPointF(x, baseline), text);
    }
  }
}

// ------------------------------------------------------------------ tables

struct TableLayout {
  std::vector<double> widths;
  double rowHeight = 0;
  QSizeF Size(std::size_t rows) const {
    double w = 0;
    for (double c : widths) w += c;
    return {w, rowHeight * static_cast<double>(rows)};
  }
};

// Columns as wide as their widest text; rows as high as the font's full
// height, room for the Thai marks above and below the line included.
TableLayout MeasureTable(const QPainter& p, const Rows& rows) {
  TableLayout layout;
  const QFontMetricsF head(TableFont(true), p.device()), body(TableFont(false), p.device());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QFontMetricsF& fm = r == 0 ? head : body;
    layout.widths.resize(std::max(layout.widths.size(), rows[r].size()));
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      layout.widths[c] = std::max(layout.widths[c], fm.horizontalAdvance(rows[r][c]) + 2 * CellPadding);
  }
  layout.rowHeight = std::max(head.height(), body.height()) + 6;
  return layout;
}

// The first row is the header, bold on grey, as the fixed row on screen.
void DrawTable(QPainter& p, QPointF at, const Rows& rows, const TableLayout& layout) {
  if (rows.empty()) return;
  const QSizeF size = layout.Size(rows.size());
  p.save();
  p.translate(at);
  p.fillRect(QRectF(0, 0, size.width(), layout.rowHeight), QColor(224, 224, 224));
  p.setPen(QPen(Qt::black, 0.75));
  for (std::size_t r = 0; r <= rows.size(); ++r) {
    const double y = layout.rowHeight * static_cast<double>(r);
    p.drawLine(QPointF(0, y), QPointF(size.width(), y));
  }
  double x = 0;
  p.drawLine(QPointF(0, 0), QPointF(0, size.height()));
  for (double w : layout.widths) {
    x += w;
    p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QFont font = TableFont(r == 0);
    const QFontMetricsF fm(font, p.device());
    p.setFont(font);
    const double top = layout.rowHeight * static_cast<double>(r);
    const double baseline = top + (layout.rowHeight - fm.height()) / 2 + fm.ascent();
    x = 0;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      p.drawText(QPointF(x + CellPadding, baseline), rows[r][c]);
      x += layout.widths[c];
    }
  }
  p.restore();
}

Rows ToRows(const std::vector<std::vector<std::string>>& cells) {
  Rows rows;
  for (const auto& row : cells) {
    rows.emplace_back();
    for (const std::string& cell : row) rows.back().push_back(Q(cell));
  }
  return rows;
}

Rows StandardTableRows(const TChartWin& natal) {
  Rows rows(1);
  for (std::string_view h : StandardTableHeader) rows[0].push_back(Q(h));
  for (int b = FirstShownBody; b <= LastShownBody; ++b) {
    rows.push_back({Q(BodyNames[static_cast<std::size_t>(b)])});
    for (const std::string& cell : StandardRow(natal, b)) rows.back().push_back(Q(cell));
  }
  return rows;
}

}  // namespace

void PaintChartPage(QPainter& p, const QRectF& area, const TChartWin& natal, const TChartWin& transit,
                    bool houseNames, const std::array<std::string, 2>& calendarLines) {
  // The header names each chart's system, the default one too.
  const bool withCalendar = !calendarLines[0].empty() || !calendarLines[1].empty();
  const double headerHeight = HeaderHeight(p, true, withCalendar);
  const QSizeF wheels(WheelPictureWidth * WheelScale, WheelPictureHeight * WheelScale);
  PaintScaled(p, area, {PageWidth, headerHeight + Gap + wheels.height()}, [&] {
    DrawHeaders(p, natal, transit, PageWidth, true, calendarLines);
    p.save();
    p.translate((PageWidth - wheels.width()) / 2, headerHeight + Gap);
    p.scale(WheelScale, WheelScale);
    PaintChartWheels(p, natal, transit, houseNames);
    p.restore();
  });
}

void PaintPositionsPage(QPainter& p, const QRectF& area, const TChartWin& natal, const TChartWin& transit,
                        const std::vector<std::string>& factLines, const std::function<bool()>& nextPage) {
  const double headerHeight = HeaderHeight(p);
  // The system the positions are in comes first, under the tables.
  std::vector<std::string> thaiLines = SystemLines(natal, transit);
  thaiLines.insert(thaiLines.end(), factLines.begin(), factLines.end());
  const Rows positions = ToRows(PositionTableRows(natal, transit));
  const Rows standard = natal.Computed ? StandardTableRows(natal) : Rows{};
  const TableLayout positionsLayout = MeasureTable(p, positions), standardLayout = MeasureTable(p, standard);
  const QSizeF positionsSize = positionsLayout.Size(positions.size());
  const QSizeF standardSize = standardLayout.Size(standard.size());
  // The Thai facts, one line each in the header's font and line height.
  const QFontMetricsF thaiMetrics(HeaderFont(), p.device());
  const double lineHeight = thaiMetrics.lineSpacing();
  double width = std::max({PageWidth, positionsSize.width(), standardSize.width()});
  for (const std::string& line : thaiLines) width = std::max(width, thaiMetrics.horizontalAdvance(Q(line)));

  // The page's parts top to bottom, each with the gap above it; a part is
  // never split, a Thai line being a part of its own.
  struct Part {
    double gap, height;
    std::function<void(double y)> draw;
  };
  std::vector<Part> parts;
  parts.push_back({0, headerHeight, [&](double) { DrawHeaders(p, natal, transit, width); }});
  parts.push_back({Gap, positionsSize.height(), [&](double y) { DrawTable(p, {0, y}, positions, positionsLayout); }});
  if (!standard.empty())
    parts.push_back({Gap, standardSize.height(), [&](double y) { DrawTable(p, {0, y}, standard, standardLayout); }});
  for (std::size_t i = 0; i < thaiLines.size(); ++i)
    parts.push_back({i == 0 ? Gap : 0, lineHeight, [&, i](double y) {
                       p.setFont(HeaderFont());
                       p.setPen(Qt::black);
                       p.drawText(QPointF(0, y + thaiMetrics.ascent()), Q(thaiLines[i]));
                     }});

  if (!nextPage) {
    double height = 0;
    for (const Part& part : parts) height += part.gap + part.height;
    PaintScaled(p, area, {width, height}, [&] {
      double y = 0;
      for (const Part& part : parts) {
        y += part.gap;
        part.draw(y);
        y += part.height;
      }
    });
    return;
  }
  // Fills the width; what does not fit goes on to the next page, which
  // starts at its top without the gap.
  const double scale = area.width() / width;
  const double pageHeight = area.height() / scale;
  const auto startPage = [&] {
    p.save();
    p.translate(area.topLeft());
    p.scale(scale, scale);
  };
  startPage();
  double y = 0;
  bool pageEmpty = true;
  for (const Part& part : parts) {
    if (!pageEmpty && y + part.gap + part.height > pageHeight) {
      p.restore();
      if (!nextPage()) return;
      startPage();
      y = 0;
      pageEmpty = true;
    }
    if (!pageEmpty) y += part.gap;
    part.draw(y);
    y += part.height;
    pageEmpty = false;
  }
  p.restore();
}

}  // namespace tavorin
