// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MonthPage.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "CalendarPageText.h"
#include "FormFonts.h"
#include "Pictures.h"
#include "PositionSystem.h"
#include "QtText.h"

namespace tavorin {

namespace {

constexpr double HeadShare = 0.06;  // of the grid's height, for the weekday heads
const QColor HolyFill(255, 246, 214);
const QColor SundayRed(176, 0, 0);
const QColor MarkBlue(0, 0, 128);
const QColor LunarGrey(70, 70, 70);

QFont TextFont(double pixels, bool bold = false) {
  QFont f = FormFont("MS Sans Serif", 12, bold);
  f.setPixelSize(std::max(4, static_cast<int>(pixels)));
  return f;
}

// The font size at which the text fits the width: the given size, or
// smaller.
QFont FittedFont(const QString& text, double pixels, double width, bool bold = false) {
  QFont f = TextFont(pixels, bold);
  for (int i = 0; i < 12; ++i) {
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    if (w <= width || f.pixelSize() <= 4) break;
    f.setPixelSize(std::max(4, static_cast<int>(f.pixelSize() * width / w)));
  }
  return f;
}

struct GridGeometry {
  QRectF head;
  double cellW = 0, cellH = 0, top = 0, left = 0;
  MonthGridShape shape;
  QRectF Cell(int row, int col) const { return QRectF(left + col * cellW, top + row * cellH, cellW, cellH); }
};

GridGeometry GeometryOf(const QRectF& area, int month, int yearBE) {
  GridGeometry g;
  g.shape = MonthGridShapeOf(month, yearBE);
  const double headH = area.height() * HeadShare;
  g.head = QRectF(area.left(), area.top(), area.width(), headH);
  g.left = area.left();
  g.top = area.top() + headH;
  g.cellW = area.width() / 7.0;
  g.cellH = (area.height() - headH) / g.shape.Rows;
  return g;
}

// The marks packed into lines of the width, words whole.
std::vector<QString> PackWords(const std::vector<std::string>& words, const QFont& font, double width) {
  std::vector<QString> lines;
  const QFontMetricsF fm(font);
  QString line;
  for (const auto& w : words) {
    const QString word = Q(w);
    const QString joined = line.isEmpty() ? word : line + "  " + word;
    if (!line.isEmpty() && fm.horizontalAdvance(joined) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
  }
  if (!line.isEmpty()) lines.push_back(line);
  return lines;
}

void PaintCell(QPainter& p, const QRectF& cell, const AlmanacDay& day, bool chosen) {
  const CalendarCell text = CalendarCellOf(day);
  if (!text.Holy.empty()) p.fillRect(cell, HolyFill);
  const double pad = std::max(1.5, cell.width() * 0.03);
  const QRectF inner = cell.adjusted(pad, pad, -pad, -pad);
  // The day number, at the top left.
  const double numberPx = std::min(cell.height() * 0.24, cell.width() * 0.2);
  p.setFont(TextFont(numberPx, true));
  p.setPen(day.Weekday == 0 || !day.Observances.empty() ? SundayRed : Qt::black);
  const QString number = QString::number(day.Day);
  p.drawText(QRectF(inner.left(), inner.top(), inner.width(), numberPx * 1.3), Qt::AlignLeft | Qt::AlignTop, number);
  // The lunar date beside the number, right-aligned and fitted.
  const double textPx = std::min(cell.height() * 0.11, cell.width() * 0.085);
  const double numberW = QFontMetricsF(TextFont(numberPx, true)).horizontalAdvance(number) + pad;
  double y = inner.top();
  if (!text.Lunar.empty()) {
    const QString lunar = Q(text.Lunar);
    const double room = inner.width() - numberW;
    p.setFont(FittedFont(lunar, textPx, room));
    p.setPen(LunarGrey);
    p.drawText(QRectF(inner.left() + numberW, y, room, numberPx * 1.3), Qt::AlignRight | Qt::AlignVCenter, lunar);
  }
  y += numberPx * 1.3;
  // The holy days, a line each.
  for (const auto& h : text.Holy) {
    const QString line = Q(h);
    const QFont f = FittedFont(line, textPx, inner.width(), true);
    p.setFont(f);
    p.setPen(SundayRed);
    const double lh = QFontMetricsF(f).height();
    p.drawText(QRectF(inner.left(), y, inner.width(), lh), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += lh;
  }
  // The marks, packed into what room is left; smaller until they fit.
  if (!text.Marks.empty()) {
    double px = textPx;
    std::vector<QString> lines;
    QFont f;
    for (int i = 0; i < 10; ++i) {
      f = TextFont(px);
      lines = PackWords(text.Marks, f, inner.width());
      bool fits = QFontMetricsF(f).height() * static_cast<double>(lines.size()) <= inner.bottom() - y;
      for (const auto& l : lines) fits = fits && QFontMetricsF(f).horizontalAdvance(l) <= inner.width();
      if (fits || px <= 4) break;
      px *= 0.88;
    }
    p.setFont(f);
    p.setPen(MarkBlue);
    const double lh = QFontMetricsF(f).height();
    for (const auto& l : lines) {
      p.drawText(QRectF(inner.left(), y, inner.width(), lh), Qt::AlignLeft | Qt::AlignVCenter, l);
      y += lh;
    }
  }
  if (chosen) {
    QPen pen(QColor(200, 0, 0));
    pen.setWidthF(std::max(2.0, cell.width() * 0.025));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2));
  }
}

}  // namespace

void PaintMonthGrid(QPainter& p, const QRectF& area, int month, int yearBE, const std::vector<AlmanacDay>& days,
                    std::optional<int> chosenDay) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const GridGeometry g = GeometryOf(area, month, yearBE);
  p.fillRect(area, Qt::white);
  // The weekday heads.
  const auto heads = CalendarWeekdayHeads();
  for (int c = 0; c < 7; ++c) {
    const QRectF r(g.left + c * g.cellW, g.head.top(), g.cellW, g.head.height());
    p.fillRect(r, QColor(230, 236, 246));
    const QString head = Q(heads[static_cast<std::size_t>(c)]);
    p.setFont(FittedFont(head, g.head.height() * 0.55, g.cellW * 0.9, true));
    p.setPen(c == 0 ? SundayRed : Qt::black);
    p.drawText(r, Qt::AlignCenter, head);
  }
  for (const auto& day : days) {
    if (day.Day < 1 || day.Day > g.shape.Days) continue;
    const QRectF cell = g.Cell(MonthGridRow(g.shape, day.Day), MonthGridColumn(g.shape, day.Day));
    PaintCell(p, cell, day, chosenDay && *chosenDay == day.Day);
  }
  // The lines of the grid over the cells.
  QPen line(QColor(120, 120, 120));
  line.setWidthF(std::max(0.5, g.cellW * 0.006));
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  for (int r = 0; r <= g.shape.Rows; ++r) p.drawLine(QPointF(g.left, g.top + r * g.cellH), QPointF(area.right(), g.top + r * g.cellH));
  for (int c = 0; c <= 7; ++c) p.drawLine(QPointF(g.left + c * g.cellW, area.top()), QPointF(g.left + c * g.cellW, area.bottom()));
  p.drawLine(area.topLeft(), area.topRight());
  p.restore();
}

std::optional<int> MonthGridDayAt(const QRectF& area, int month, int yearBE, const QPointF& point) {
  const GridGeometry g = GeometryOf(area, month, yearBE);
  if (point.x() < g.left || point.x() >= area.right() || point.y() < g.top || point.y() >= area.bottom())
    return std::nullopt;
  const int col = std::min(6, static_cast<int>((point.x() - g.left) / g.cellW));
  const int row = std::min(g.shape.Rows - 1, static_cast<int>((point.y() - g.top) / g.cellH));
  const int day = row * 7 + col - g.shape.FirstColumn + 1;
  if (day < 1 || day > g.shape.Days) return std::nullopt;
  return day;
}

void PaintMonthPage(QPainter& p, const QRectF& area, int month, int yearBE, const std::vector<AlmanacDay>& days,
                    const AlmanacDaySettings& settings) {
  constexpr double PageW = 1123, PageH = 794;
  p.save();
  p.translate(area.topLeft());
  const double scale = std::min(area.width() / PageW, area.height() / PageH);
  p.scale(scale, scale);
  p.fillRect(QRectF(0, 0, PageW, PageH), Qt::white);
  const QString title = Q("ปฏิทินโหราศาสตร์  " + CalendarMonthTitle(month, yearBE));
  p.setFont(FittedFont(title, 30, PageW * 0.6, true));
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 0, PageW * 0.6, 44), Qt::AlignLeft | Qt::AlignVCenter, title);
  const QString where = Q("ณ " + settings.PlaceName + "   ระบบสมผุส: " + std::string(SystemThaiName(settings.System)) +
                          "   เริ่มวัน: " + std::string(DayStartThaiText(settings.Start)));
  p.setFont(FittedFont(where, 16, PageW * 0.4));
  p.drawText(QRectF(PageW * 0.6, 0, PageW * 0.4, 44), Qt::AlignRight | Qt::AlignVCenter, where);
  // The key of the short words of the marks that the month uses.
  std::vector<DayMark> used;
  for (const auto& d : days)
    for (DayMark m : d.Marks)
      if (std::find(used.begin(), used.end(), m) == used.end()) used.push_back(m);
  std::sort(used.begin(), used.end());
  std::vector<std::string> keyWords;
  for (DayMark m : used) keyWords.push_back(std::string(DayMarkShortName(m)) + " = " + std::string(DayMarkThaiName(m)));
  const QFont keyFont = TextFont(13);
  const auto keyLines = PackWords(keyWords, keyFont, PageW);
  const double keyH = QFontMetricsF(keyFont).height() * static_cast<double>(keyLines.size());
  PaintMonthGrid(p, QRectF(0, 50, PageW, PageH - 56 - keyH), month, yearBE, days);
  p.setFont(keyFont);
  p.setPen(MarkBlue);
  double y = PageH - keyH;
  for (const auto& l : keyLines) {
    p.drawText(QRectF(0, y, PageW, QFontMetricsF(keyFont).height()), Qt::AlignLeft | Qt::AlignVCenter, l);
    y += QFontMetricsF(keyFont).height();
  }
  p.restore();
}

void WriteMonthPagePdf(const QString& path, int month, int yearBE, const std::vector<AlmanacDay>& days,
                       const AlmanacDaySettings& settings) {
  WriteWhole(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle("Tavorin");
    pdf.setCreator("Tavorin");
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Point));
    QPainter p;
    if (!p.begin(&pdf)) return false;
    PaintMonthPage(p, QRectF(0, 0, pdf.width(), pdf.height()), month, yearBE, days, settings);
    return p.end();
  });
}

}  // namespace tavorin
