// SPDX-License-Identifier: AGPL-3.0-or-later
// The zodiac wheels: geometry, pixels, symbol colours, and the two wheels
// leaving each other alone.
#include <QPainter>
#include <cmath>
#include <functional>

#include "MainWindowSupport.h"
#include "WheelLayout.h"
#include "WheelSystemMark.h"
#include "WheelView.h"

namespace tavorin::test {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Disc = qRgb(254, 254, 254);
const QRgb Line = qRgb(0, 100, 0);

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

// Inside the outer circle of the wheel at that place (pixels ox..ox+237).
bool InsideCircle(WheelPlace place, int x, int y) {
  const double dx = x - (place.ox + 118.5), dy = y - (place.oy + 118.5);
  return dx * dx + dy * dy <= 119.5 * 119.5;
}

int CountPixels(const QImage& image, const std::function<bool(int, int)>& where, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (where(x, y) && At(image, x, y) == colour) ++n;
  return n;
}

// Pixels that differ between two pictures, counted where `where` holds.
int Differences(const QImage& a, const QImage& b, const std::function<bool(int, int)>& where) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (where(x, y) && At(a, x, y) != At(b, x, y)) ++n;
  return n;
}

// Symbol pixels, their smoothed edges included.
bool Reddish(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }
bool Bluish(QRgb c) { return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60; }

int CountWhere(const QImage& image, const std::function<bool(int, int)>& where, bool (*kind)(QRgb)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (where(x, y) && kind(At(image, x, y))) ++n;
  return n;
}

// The rectangle a symbol's ink takes, drawn at its cell.
QRect InkRect(WheelPlace place, int row, int col, char32_t ch) {
  const QFontMetrics fm(WheelFont());
  const QPoint cell = SymbolCell(place, row, col);
  return fm.tightBoundingRect(QString::fromUcs4(&ch, 1)).translated(cell.x(), cell.y() + fm.ascent());
}

// The wheel's point table: X(i) = cx - trunc(115 sin(30i + 15)),
// Y(i) = cy - trunc(115 cos(30i + 15)) with (cx, cy) = (119, 119); the
// truncation goes toward zero, so X(6) = 119 - trunc(-29.764) = 148.
TEST(WheelGeometry, PointsAreTruncatedTowardZero) {
  const int X[] = {90, 38, 8, 8, 38, 90, 148, 200, 230, 230, 200, 148};
  const int Y[] = {8, 38, 90, 148, 200, 230, 230, 200, 148, 90, 38, 8};
  const auto natal = WheelPoints(NatalWheelPlace);
  const auto transit = WheelPoints(TransitWheelPlace);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(natal[i], QPoint(X[i], Y[i])) << i;
    EXPECT_EQ(transit[i], QPoint(X[i] + 212, Y[i] + 130)) << i;
  }
  EXPECT_EQ(SymbolCell(NatalWheelPlace, 1, 1), QPoint(13, 4));
  EXPECT_EQ(SymbolCell(TransitWheelPlace, 12, 18), QPoint(12 * 18 + 213, 18 * 12 + 116));
}

TEST(WheelGeometry, TheFontIsEighteenPointsAtNinetySixDotsAnInchWhateverTheScreen) {
  const QFont font = WheelFont();
  EXPECT_TRUE(font.bold());
  EXPECT_GT(font.pixelSize(), 0);  // a pixel size, not points
  EXPECT_EQ(font.pointSize(), -1);
}

// Some of these turn options on (house names in the wheel): they go to a
// settings file of their own, so no later window starts with them.
class WheelTest : private FreshSettings, public MainWindowTest {};

// Probes of one empty wheel, in the natal wheel's coordinates.
struct Probe {
  int x, y;
  QRgb colour;
  const char* what;
};
const Probe EmptyWheelProbes[] = {
    {119, 0, Line, "outer rim, top"},
    {119, 2, Disc, "between the rims"},
    {119, 4, Line, "inner rim, top"},
    {0, 119, Line, "outer rim, left"},
    {237, 119, Line, "outer rim, right"},
    {119, 237, Line, "outer rim, bottom"},
    {90, 50, Line, "left vertical"},
    {148, 50, Line, "right vertical"},
    {90, 190, Line, "left vertical, low"},
    {50, 90, Line, "upper horizontal"},
    {50, 148, Line, "lower horizontal"},
    {190, 148, Line, "lower horizontal, right"},
    {64, 64, Line, "top-left diagonal"},
    {64, 174, Line, "bottom-left diagonal"},
    {174, 174, Line, "bottom-right diagonal"},
    {174, 64, Line, "top-right diagonal"},
    {119, 119, Disc, "centre of the square"},
    {100, 130, Disc, "inside the square"},
    {119, 40, Disc, "top arm"},
    {40, 119, Disc, "left arm"},
    {2, 235, White, "bottom-left corner outside the circle"},
};

TEST_F(WheelTest, StartsWithTwoEmptyWheelsOnWhite) {
  const QImage& picture = window.WheelPicture();
  ASSERT_EQ(picture.size(), QSize(450, 368));
  for (WheelPlace place : {NatalWheelPlace, TransitWheelPlace}) {
    for (const Probe& p : EmptyWheelProbes) {
      EXPECT_EQ(At(picture, p.x + place.ox, p.y + place.oy), p.colour)
          << p.what << " of the wheel at " << place.ox << "," << place.oy;
    }
  }
  EXPECT_EQ(At(picture, 0, 367), White);
  EXPECT_EQ(At(picture, 2, 2), White);  // corners of the squares outside the circles
  EXPECT_EQ(At(picture, 447, 365), White);
  // Outside the two circles everything is white.
  const auto outsideBoth = [](int x, int y) {
    return !InsideCircle(NatalWheelPlace, x, y) && !InsideCircle(TransitWheelPlace, x, y);
  };
  int outsidePixels = 0;
  for (int y = 0; y < 368; ++y)
    for (int x = 0; x < 450; ++x) outsidePixels += outsideBoth(x, y);
  EXPECT_EQ(CountPixels(picture, outsideBoth, White), outsidePixels);
  // The bottom-left and the top-right areas are all white.
  EXPECT_EQ(CountPixels(
                picture, [](int x, int y) { return x < 200 && y >= 245; }, White),
            200 * (368 - 245));
  EXPECT_EQ(CountPixels(
                picture, [](int x, int y) { return x >= 245 && y < 125; }, White),
            (450 - 245) * 125);
  const auto all = [](int, int) { return true; };
  EXPECT_EQ(CountWhere(picture, all, Reddish), 0);
  EXPECT_EQ(CountWhere(picture, all, Bluish), 0);
}

TEST_F(WheelTest, OnScreenWhiteIsTransparentWhileThePictureKeepsIt) {
  const QImage& shown = window.Image1->ShownPicture();
  EXPECT_EQ(qAlpha(shown.pixel(0, 367)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(449, 0)), 0);
  EXPECT_EQ(shown.pixel(119, 2), qRgba(254, 254, 254, 255));
  EXPECT_EQ(shown.pixel(90, 50), qRgba(0, 100, 0, 255));
  EXPECT_EQ(window.WheelPicture().pixel(0, 367), White);
}

TEST_F(WheelTest, SymbolsOfTheAscendantAndTheSunAreRedAllOthersBlue) {
  CastNatal();
  CastTransit();
  const QImage& picture = window.WheelPicture();
  for (const auto& [place, chart] : {std::pair{NatalWheelPlace, &window.NatalChart()},
                                     std::pair{TransitWheelPlace, &window.TransitChart()}}) {
    std::vector<QRect> redInk;
    int symbols = 0;
    for (int r = 1; r <= 12; ++r) {
      for (int c = 1; c <= 18; ++c) {
        const char32_t ch = chart->SignLayout[static_cast<std::size_t>((r - 1) * 18 + c - 1)];
        if (ch == U' ') continue;
        ++symbols;
        const QRect ink = InkRect(place, r, c, ch);
        const auto inInk = [&ink](int x, int y) { return ink.contains(x, y); };
        const bool red = ch == U'ล' || ch == U'๑';
        if (red) redInk.push_back(ink.adjusted(-1, -1, 1, 1));
        EXPECT_GT(CountWhere(picture, inInk, red ? Reddish : Bluish), 0)
            << "symbol at row " << r << " column " << c;
        EXPECT_EQ(CountWhere(picture, inInk, red ? Bluish : Reddish), 0)
            << "symbol at row " << r << " column " << c;
      }
    }
    EXPECT_EQ(symbols, 13);
    EXPECT_EQ(redInk.size(), 2u);
    // No red outside the ascendant's and the Sun's symbols.
    const auto wheelButNotRed = [&](int x, int y) {
      if (!InsideCircle(place, x, y)) return false;
      for (const QRect& r : redInk)
        if (r.contains(x, y)) return false;
      return true;
    };
    EXPECT_EQ(CountWhere(picture, wheelButNotRed, Reddish), 0);
  }
}

TEST_F(WheelTest, EachCastRedrawsOnlyItsOwnWheel) {
  QImage before = window.WheelPicture();
  const auto outside = [](WheelPlace place) {
    return [place](int x, int y) { return !InsideCircle(place, x, y); };
  };
  CastNatal();
  EXPECT_GT(Differences(before, window.WheelPicture(), [](int, int) { return true; }), 0);
  EXPECT_EQ(Differences(before, window.WheelPicture(), outside(NatalWheelPlace)), 0);

  before = window.WheelPicture();
  CastTransit();
  EXPECT_GT(Differences(before, window.WheelPicture(), [](int, int) { return true; }), 0);
  EXPECT_EQ(Differences(before, window.WheelPicture(), outside(TransitWheelPlace)), 0);

  before = window.WheelPicture();
  CastNatal("อีกดวง", QDateTime(QDate(1985, 11, 2), QTime(22, 15, 0)));
  EXPECT_EQ(Differences(before, window.WheelPicture(), outside(NatalWheelPlace)), 0);
}

TEST_F(WheelTest, ASecondNatalCastLeavesNoTraceOfTheFirstInsideTheCircle) {
  CastNatal();
  CastNatal("อีกดวง", QDateTime(QDate(1985, 11, 2), QTime(22, 15, 0)));
  QImage fresh = NewWheelPicture();
  {
    QPainter p(&fresh);
    DrawWheel(p, window.NatalChart().SignLayout, NatalWheelPlace);
  }
  EXPECT_EQ(Differences(fresh, window.WheelPicture(),
                        [](int x, int y) { return InsideCircle(NatalWheelPlace, x, y); }),
            0);
}

// The picture is made when asked for, from the wheels shown: it must be
// the picture the wheels would leave drawn on it one cast after another.
TEST_F(WheelTest, PictureIsTheWheelsDrawnOneAfterAnother) {
  QImage drawn = NewWheelPicture();
  const auto draw = [&](const TChartWin& chart, WheelPlace place) {
    QPainter p(&drawn);
    DrawWheel(p, chart.SignLayout, place);
    p.fillRect(SystemMarkRoom(place), Qt::white);
    DrawSystemMark(p, place, chart.System, chart.Computed);
  };
  draw(window.NatalChart(), NatalWheelPlace);
  draw(window.TransitChart(), TransitWheelPlace);
  CastNatal();
  draw(window.NatalChart(), NatalWheelPlace);
  CastTransit();
  draw(window.TransitChart(), TransitWheelPlace);
  CastNatal("อีกดวง", QDateTime(QDate(1985, 11, 2), QTime(22, 15, 0)));
  draw(window.NatalChart(), NatalWheelPlace);
  EXPECT_EQ(Differences(drawn, window.WheelPicture(), [](int, int) { return true; }), 0);
}

// Laying out a crowded wheel takes milliseconds: a repaint reuses the
// layout, and only a change of what the wheel shows makes a new one.
TEST_F(WheelTest, RepaintsKeepTheLayoutAndAChangeOfChartMakesANewOne) {
  CastNatal();
  CastTransit();
  (void)window.Image1->ShownPicture();
  const auto made = WheelLayoutsMade();
  (void)window.Image1->ShownPicture(2);
  (void)window.Image1->grab();
  (void)window.WheelPicture();
  EXPECT_EQ(WheelLayoutsMade(), made);

  CastNatal("อีกดวง", QDateTime(QDate(1985, 11, 2), QTime(22, 15, 0)));
  (void)window.Image1->grab();
  EXPECT_EQ(WheelLayoutsMade(), made + 1) << "the new natal wheel only";
  (void)window.WheelPicture();
  EXPECT_EQ(WheelLayoutsMade(), made + 1);

  window.MnHouseNames->trigger();
  (void)window.Image1->grab();
  EXPECT_EQ(WheelLayoutsMade(), made + 3) << "both wheels make room for the names";

  QFont other = window.Image1->font();
  other.setPixelSize(other.pixelSize() + 3);
  window.Image1->setFont(other);
  (void)window.Image1->grab();
  EXPECT_EQ(WheelLayoutsMade(), made + 5) << "a change of fonts";
}

// The routine draws in the painter's coordinates, so a scaled painter
// gives the same wheel larger (as printing will use it).
TEST(WheelDrawing, FollowsTheScaleOfThePainter) {
  QImage big(900, 736, QImage::Format_RGB32);
  big.fill(Qt::white);
  {
    QPainter p(&big);
    p.scale(2, 2);
    DrawWheel(p, EmptyLayout(), NatalWheelPlace);
  }
  EXPECT_EQ(At(big, 180, 100), Line);  // left vertical, x = 90
  EXPECT_EQ(At(big, 238, 238), Disc);  // centre of the square
  EXPECT_EQ(At(big, 500, 500), White);
  EXPECT_EQ(At(big, 6, 6), White);
}

}  // namespace
}  // namespace tavorin::test
