// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PeriodsTimeline.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "Calpl.h"
#include "FormFonts.h"
#include "PeriodsText.h"
#include "Pictures.h"
#include "QtText.h"

namespace tavorin {

namespace {

QFont TextFont(int pixels, bool bold = false) { return FormFont("Tahoma", pixels, bold); }

constexpr double Left = 20, Right = 20;
constexpr double TitleTop = 4;
constexpr double BarTop = 52, BarHeight = 44;
constexpr double SubTop = 100, SubHeight = 30;
constexpr double AxisTop = 136;

// Draws text centred in a box when it fits whole; nothing otherwise (a
// Thai word is never cut).
// A name too wide for its bar is tried once more in a smaller face.
void CentredIfFits(QPainter& p, const QRectF& box, const QString& text) {
  const QFont font = p.font();
  if (QFontMetricsF(font, p.device()).horizontalAdvance(text) + 4 > box.width()) {
    QFont smaller = font;
    smaller.setPixelSize(std::max(8, font.pixelSize() * 3 / 4));
    if (QFontMetricsF(smaller, p.device()).horizontalAdvance(text) + 4 > box.width()) return;
    p.setFont(smaller);
  }
  p.drawText(box, Qt::AlignCenter, text);
  p.setFont(font);
}

void DrawInUnits(QPainter& p, const LifePeriods& life, const CivilDate& today,
                 const std::optional<CivilDate>& transit) {
  p.fillRect(QRectF(0, 0, TimelineWidth, TimelineHeight), Qt::white);
  p.setPen(Qt::black);
  p.setFont(TextFont(14, true));
  p.drawText(QRectF(Left, TitleTop, TimelineWidth - Left - Right, 22), Qt::AlignLeft | Qt::AlignVCenter,
             Q(PeriodsTitle(life)));
  p.setFont(TextFont(13));
  p.drawText(QRectF(Left, TitleTop + 22, TimelineWidth - Left - Right, 22), Qt::AlignLeft | Qt::AlignVCenter,
             Q("วันนี้ " + BuddhistText(today) + ": " + InForceText(life, today)));
  if (life.Periods.empty()) return;

  const auto first = static_cast<double>(DayCount(life.Periods.front().Start));
  const auto last = static_cast<double>(DayCount(life.Periods.back().End));
  const double width = TimelineWidth - Left - Right;
  const auto x = [&](const CivilDate& d) { return Left + (static_cast<double>(DayCount(d)) - first) / (last - first) * width; };

  p.setFont(TextFont(14, true));
  for (const auto& period : life.Periods) {
    const QRectF bar(x(period.Start), BarTop, x(period.End) - x(period.Start), BarHeight);
    p.fillRect(bar, PlanetColour(period.Planet));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(bar);
    CentredIfFits(p, bar, Q(BodyNames[static_cast<std::size_t>(period.Planet)]));
  }
  p.setFont(TextFont(10));
  for (const auto& period : life.Periods) {
    for (const auto& sub : period.Sub) {
      const QRectF box(x(sub.Start), SubTop, x(sub.End) - x(sub.Start), SubHeight);
      p.fillRect(box, PlanetColour(sub.Planet).lighter(125));
      p.setPen(QPen(QColor(90, 90, 90), 0.5));
      p.drawRect(box);
      p.setPen(Qt::black);
      CentredIfFits(p, box, Q(BodyNames[static_cast<std::size_t>(sub.Planet)]));
    }
  }

  // The axis: a tick at each tenth year of age, the age over the year.
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(Left, AxisTop), QPointF(Left + width, AxisTop));
  p.setFont(TextFont(11));
  const int lastAge = CompletedYears(life.Birth, life.Periods.back().End);
  for (int age = 0; age <= lastAge; age += 10) {
    const CivilDate d = AddYearsMonths(life.Birth, age, 0);
    const double at = x(d);
    p.drawLine(QPointF(at, AxisTop), QPointF(at, AxisTop + 5));
    // Labels kept whole inside the picture at its ends.
    const double left = std::clamp(at - 35, 0.0, TimelineWidth - 70.0);
    p.drawText(QRectF(left, AxisTop + 5, 70, 16), Qt::AlignCenter, Q("อายุ " + std::to_string(age)));
    p.drawText(QRectF(left, AxisTop + 20, 70, 16), Qt::AlignCenter,
               Q("พ.ศ. " + std::to_string(BuddhistYear(d.Year, d.Month))));
  }

  // The marks: today in red, the transit chart's date in blue, with a label
  // under the axis labels.
  const auto mark = [&](const CivilDate& d, const QColor& colour, const QString& label, double labelTop) {
    if (DayCount(d) < first || DayCount(d) > last) return;
    const double at = x(d);
    p.setPen(QPen(colour, 2));
    p.drawLine(QPointF(at, BarTop - 2), QPointF(at, AxisTop));
    p.setFont(TextFont(11, true));
    const double w = QFontMetricsF(p.font(), p.device()).horizontalAdvance(label) + 6;
    const double left = std::clamp(at - w / 2, 0.0, TimelineWidth - w);
    p.drawText(QRectF(left, labelTop, w, 16), Qt::AlignCenter, label);
  };
  if (transit) mark(*transit, QColor(0, 0, 200), Q("ดวงจร " + BuddhistText(*transit)), AxisTop + 54);
  mark(today, QColor(200, 0, 0), Q("วันนี้"), AxisTop + 38);
}

}  // namespace

// The colours of the days of the week as Thai custom gives them
// (สีประจำวัน: Sunday red, Monday yellow, Tuesday pink, Wednesday green,
// Thursday orange, Friday blue, Saturday purple; en.wikipedia.org, "Thai
// solar calendar", days of the week), for the planet of each day; ราหู
// (Wednesday night) grey, เกตุ brown.
QColor PlanetColour(int planet) {
  switch (planet) {
    case Sun: return {235, 80, 70};
    case Moon: return {250, 225, 80};
    case Mars: return {245, 160, 200};
    case Mercury: return {110, 200, 110};
    case Jupiter: return {250, 170, 70};
    case Venus: return {120, 180, 240};
    case Saturn: return {175, 130, 210};
    case Rahu: return {170, 170, 170};
    case Ketu: return {190, 150, 110};
    default: return {230, 230, 230};
  }
}

void DrawPeriodsTimeline(QPainter& p, const QRectF& area, const LifePeriods& life, const CivilDate& today,
                         const std::optional<CivilDate>& transit) {
  p.save();
  p.translate(area.topLeft());
  p.scale(area.width() / TimelineWidth, area.width() / TimelineWidth);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawInUnits(p, life, today, transit);
  p.restore();
}

QImage PeriodsTimelinePicture(const LifePeriods& life, const CivilDate& today,
                              const std::optional<CivilDate>& transit, int scale) {
  const QSize size(TimelineWidth * scale, TimelineHeight * scale);
  return PaintedPicture(
      size, [&](QPainter& p) { DrawPeriodsTimeline(p, QRectF(QPointF(0, 0), size), life, today, transit); });
}

void PaintPeriodsPage(QPainter& p, const QRectF& area, const LifePeriods& life, const CivilDate& today,
                      const std::optional<CivilDate>& transit) {
  const double scale = area.width() / TimelineWidth;
  DrawPeriodsTimeline(p, QRectF(area.topLeft(), QSizeF(area.width(), TimelineHeight * scale)), life, today,
                      transit);
  // The table below in as many columns as it takes to fit the page's height.
  const auto rows = PeriodTableRows(life);
  p.save();
  p.translate(area.left(), area.top() + (TimelineHeight + 12) * scale);
  p.scale(scale, scale);
  const double height = area.height() / scale - TimelineHeight - 12;
  const QFont font = TextFont(10);
  const QFontMetricsF fm(font, p.device());
  const double line = fm.lineSpacing();
  const auto perColumn = std::max<std::size_t>(2, static_cast<std::size_t>(height / line));
  const std::size_t columns = (rows.size() - 1 + perColumn - 2) / (perColumn - 1);
  const double columnWidth = TimelineWidth / static_cast<double>(std::max<std::size_t>(columns, 1));
  const double cells[] = {0.26, 0.22, 0.22, 0.12, 0.18};
  std::size_t row = 1;
  for (std::size_t c = 0; c < columns; ++c) {
    double y = 0;
    const auto drawRow = [&](const std::vector<std::string>& r, bool bold) {
      QFont f = font;
      f.setBold(bold);
      p.setFont(f);
      double left = static_cast<double>(c) * columnWidth;
      for (std::size_t k = 0; k < r.size() && k < 5; ++k) {
        p.drawText(QPointF(left + 2, y + fm.ascent()), Q(r[k]));
        left += cells[k] * columnWidth;
      }
      y += line;
    };
    drawRow(rows.front(), true);
    for (std::size_t n = 1; n < perColumn && row < rows.size(); ++n, ++row) drawRow(rows[row], rows[row][0][0] != ' ');
  }
  p.restore();
}

}  // namespace tavorin
