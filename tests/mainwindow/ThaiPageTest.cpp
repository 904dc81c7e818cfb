// SPDX-License-Identifier: AGPL-3.0-or-later
// The Thai calendar in the main window: the header line, the page
// "ภพและทักษา", the day start option and the house names in the wheel.
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QTemporaryDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <algorithm>

#include "MainWindowSupport.h"
#include "PrintPages.h"
#include "Wheel.h"
#include "WheelLayout.h"
#include "WheelView.h"

namespace tavorin::test {
namespace {

class ThaiWindow : private FreshSettings, public MainWindowTest {
 protected:
  void Shot(const char* name) { SaveShot(window, name); }
};

void ExpectTextsFit(const TStringGrid* grid) {
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c)
      if (!grid->Cell(c, r).isEmpty()) {
        EXPECT_TRUE(grid->CellRect(c, r).contains(grid->TextInk(c, r)))
            << grid->objectName().toStdString() << " " << c << "," << r << ": " << grid->Cell(c, r).toStdString();
      }
}

// 1 January 2025, a Wednesday, 20.00 in Bangkok: Wednesday night, ขึ้น ๓
// ค่ำ เดือนยี่ (month 2 of lunar year 2025 began on 30 December 2024:
// มาฆบูชา, ขึ้น ๑๕ ค่ำ เดือน ๓, was 12 February 2025), ปีมะโรง, จ.ศ. 1386.
const QDateTime WednesdayEvening(QDate(2025, 1, 1), QTime(20, 0, 0));

TEST_F(ThaiWindow, TheHeaderLineAndThePageShowTheFactsOfEachChart) {
  CastNatal("นายทดสอบ", WednesdayEvening);
  const QString line = window.LThai->text();
  EXPECT_TRUE(line.contains("วันพุธกลางคืน (ราหู)")) << line.toStdString();
  EXPECT_TRUE(line.contains("ขึ้น ๓ ค่ำ เดือนยี่")) << line.toStdString();
  EXPECT_TRUE(line.contains("ปีมะโรง จ.ศ. ๑๓๘๖")) << line.toStdString();
  EXPECT_LE(window.LThai->geometry().right(), window.Bevel1->geometry().right());
  EXPECT_TRUE(window.trthai->text().isEmpty());

  EXPECT_EQ(window.PageControl1->tabText(window.PageControl1->indexOf(window.TabSheet4)), "ภพและทักษา");
  const int asc = window.NatalChart().Sign[Ascendant];
  EXPECT_EQ(window.HouseGrid1->Cell(0, 0), "ดวงกำเนิด");
  EXPECT_EQ(window.HouseGrid1->Cell(0, 1), "ตนุ");
  EXPECT_EQ(window.HouseGrid1->Cell(1, 1), Q(std::string(SignNames[static_cast<std::size_t>(asc)])));
  EXPECT_EQ(window.HouseGrid1->Cell(1, 12), Q(std::string(SignNames[static_cast<std::size_t>((asc + 11) % 12)])));
  EXPECT_EQ(window.TaksaGrid1a->Cell(0, 1), "ราหู");   // บริวาร of Wednesday night
  EXPECT_EQ(window.TaksaGrid1b->Cell(3, 0), "กาลกิณี");
  EXPECT_EQ(window.TaksaGrid1b->Cell(3, 1), "พฤหัส");  // its กาลกิณี
  EXPECT_TRUE(window.HouseGrid2->Cell(1, 1).isEmpty());

  CastTransit();
  EXPECT_FALSE(window.trthai->text().isEmpty());
  EXPECT_FALSE(window.HouseGrid2->Cell(1, 1).isEmpty());
  EXPECT_EQ(window.TaksaGrid2a->Cell(0, 1), "อาทิตย์");  // 7 January 2024 was a Sunday
  for (const TStringGrid* g : {window.HouseGrid1, window.HouseGrid2, window.TaksaGrid1a, window.TaksaGrid1b,
                               window.TaksaGrid2a, window.TaksaGrid2b})
    ExpectTextsFit(g);
  Shot("header");
  window.PageControl1->setCurrentWidget(window.TabSheet4);
  window.show();
  QApplication::processEvents();
  // Everything on the page lies inside it.
  for (const QWidget* w : window.TabSheet4->findChildren<TStringGrid*>())
    EXPECT_TRUE(window.TabSheet4->rect().contains(w->geometry()))
        << w->objectName().toStdString() << " in " << window.TabSheet4->width() << "x" << window.TabSheet4->height();
  Shot("page-houses-taksa");
}

// 26 December 2019, noon in Bangkok, the day of the annular eclipse of the
// Sun (NASA eclipse catalogue): the Sun, Moon, Mercury, Jupiter, Saturn,
// Pluto and Ketu stood within 20 degrees of each other in Capricorn of the
// tropical zodiac, sidereal ธนู. However many bodies share a house, each
// one is in its cell whole: by name, or by its symbol with every name in
// the cell's hint; every text fits its cell.
TEST_F(ThaiWindow, ACrowdedHouseShowsEveryBodyWhole) {
  CastNatal("นายทดสอบ", QDateTime(QDate(2019, 12, 26), QTime(12, 0, 0)));
  const ThaiChartFacts f = window.ThaiFacts(ChartKind::Natal);
  std::size_t most = 0;
  for (const House& h : f.Houses) {
    most = std::max(most, h.Bodies.size());
    const QString cell = window.HouseGrid1->Cell(3, h.Index + 1);
    const QString hint = window.HouseGrid1->CellHint(3, h.Index + 1);
    for (int b : h.Bodies) {
      const QString name = Q(std::string(BodyNames[static_cast<std::size_t>(b)]));
      const QString symbol = Q(BodySymbol(b));
      EXPECT_TRUE(cell.split(' ').contains(name) || (cell.split(' ').contains(symbol) && hint.split(' ').contains(name)))
          << h.Index << ": " << name.toStdString() << " in \"" << cell.toStdString() << "\" / \"" << hint.toStdString()
          << "\"";
    }
    EXPECT_EQ(cell.split(' ', Qt::SkipEmptyParts).size(), static_cast<qsizetype>(h.Bodies.size())) << h.Index;
  }
  EXPECT_GE(most, 6u) << "the eclipse's house";
  ExpectTextsFit(window.HouseGrid1);
  Shot("thai-page-crowded-house");
}

TEST_F(ThaiWindow, TheDayStartOptionMovesTheDayAndIsKept) {
  EXPECT_TRUE(window.MnDayStart6->isChecked());
  // 03.00 on Wednesday 1 January 2025: Tuesday by the 06.00 day start.
  CastNatal("นายทดสอบ", QDateTime(QDate(2025, 1, 1), QTime(3, 0, 0)));
  EXPECT_TRUE(window.LThai->text().startsWith("วันอังคาร")) << window.LThai->text().toStdString();
  window.MnDayStartMidnight->trigger();
  EXPECT_EQ(window.DayStartInUse(), DayStart::Midnight);
  EXPECT_TRUE(window.LThai->text().startsWith("วันพุธ")) << window.LThai->text().toStdString();
  // 03.00 in Bangkok is before sunrise: Tuesday again.
  window.MnDayStartSunrise->trigger();
  EXPECT_TRUE(window.LThai->text().startsWith("วันอังคาร")) << window.LThai->text().toStdString();

  TMainForm again(TestEphemeris());
  EXPECT_TRUE(again.MnDayStartSunrise->isChecked());
  EXPECT_EQ(again.DayStartInUse(), DayStart::Sunrise);
}

TEST_F(ThaiWindow, HouseNamesAreDrawnInTheWheelOnlyWhenChosen) {
  EXPECT_FALSE(window.MnHouseNames->isChecked());
  CastNatal("นายทดสอบ", WednesdayEvening);
  const QImage plain = window.WheelPicture();
  window.MnHouseNames->trigger();
  EXPECT_TRUE(window.HouseNamesInWheel());
  const QImage named = window.WheelPicture();
  EXPECT_NE(plain, named);
  // Only inside the natal wheel: the transit wheel, not cast, has no houses.
  const QRect natalSquare(NatalWheelPlace.ox, NatalWheelPlace.oy, WheelSquare, WheelSquare);
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (!natalSquare.contains(x, y)) {
        ASSERT_EQ(plain.pixel(x, y), named.pixel(x, y)) << x << "," << y;
      }
  Shot("wheel-house-names");
  EXPECT_TRUE(TMainForm(TestEphemeris()).MnHouseNames->isChecked());
  window.MnHouseNames->trigger();
  EXPECT_EQ(window.WheelPicture(), plain);
}

// 12 January 2020, 12.00 in Bangkok: the Sun, Jupiter, Saturn and Pluto
// in sidereal ธนู with Mercury, whose cells reach over the rim; with the
// house names written in, the sign's symbols make room for its name. The
// window's picture (what the bitmap file and the clipboard take) and the
// wheel on screen show them in the same places.
TEST_F(ThaiWindow, TheWheelOnScreenAndItsPictureAgreeWhereSymbolsMakeRoomForAHouseName) {
  window.MnHouseNames->trigger();
  CastNatal("นายทดสอบ", QDateTime(QDate(2020, 1, 12), QTime(12, 0, 0)));
  const TChartWin& chart = window.NatalChart();
  const auto plain = LayOutWheel(chart.SignLayout, NatalWheelPlace, -1).symbols;
  const auto named = LayOutWheel(chart.SignLayout, NatalWheelPlace, chart.Sign[Ascendant]).symbols;
  ASSERT_EQ(plain.size(), named.size());
  EXPECT_FALSE(std::equal(plain.begin(), plain.end(), named.begin(),
                          [](const PlacedSymbol& a, const PlacedSymbol& b) { return a.origin == b.origin; }))
      << "no sign of this chart makes room for its name";
  const QImage picture = window.WheelPicture();
  const QImage shown = window.Image1->ShownPicture();
  // Inside the natal wheel's inner rim, where both paint everything.
  const QPoint centre(NatalWheelPlace.ox + 118, NatalWheelPlace.oy + 118);
  int differing = 0;
  for (int y = centre.y() - 112; y <= centre.y() + 112; ++y)
    for (int x = centre.x() - 112; x <= centre.x() + 112; ++x)
      if ((x - centre.x()) * (x - centre.x()) + (y - centre.y()) * (y - centre.y()) <= 112 * 112 &&
          picture.pixel(x, y) != shown.pixel(x, y))
        ++differing;
  EXPECT_EQ(differing, 0);
  Shot("wheel-crowded-sign-house-names");
}

// The positions text carries, after the table, each chart's title and its
// Thai lines; the printed positions page grows by as many lines.
TEST_F(ThaiWindow, PositionsTextAndPrintedPageCarryTheFacts) {
  CastNatal("นายทดสอบ", WednesdayEvening);
  CastTransit();
  QTemporaryDir dir;
  const QString path = dir.filePath("sompus.txt");
  window.RunSaveDialog = [&](QFileDialog&) { return path; };
  window.MnSompusFile->trigger();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  const qsizetype natal = text.indexOf("ดวงกำเนิด\nวันเกิด วันพุธกลางคืน (ราหู)\nจันทรคติ ขึ้น ๓ ค่ำ เดือนยี่\nปีมะโรง จ.ศ. ๑๓๘๖\nภพ ตนุ ราศี");
  const qsizetype transit = text.indexOf("ดวงจร\nวันอาทิตย์\nจันทรคติ แรม ๑๑ ค่ำ เดือนอ้าย");
  EXPECT_GT(natal, text.indexOf("พลูโต")) << text.toStdString();
  EXPECT_GT(transit, natal) << text.toStdString();
  EXPECT_EQ(text.count("\nภพ "), 24);
  EXPECT_EQ(text.count("\nทักษา บริวาร "), 2);

  // The printed lines: the page painted on a tall white image, the last row
  // with ink tells how far down it reaches against the width it is scaled to.
  const auto inkBottom = [&](const std::vector<std::string>& lines) {
    QImage page(800, 4000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    PaintPositionsPage(p, QRectF(0, 0, 800, 4000), window.NatalChart(), window.TransitChart(), lines);
    p.end();
    for (int y = page.height() - 1; y >= 0; --y)
      for (int x = 0; x < page.width(); ++x)
        if (page.pixel(x, y) != qRgb(255, 255, 255)) return y;
    return -1;
  };
  EXPECT_GT(inkBottom(window.ThaiFactsLines()), inkBottom({}) + 200);
}

}  // namespace
}  // namespace tavorin::test
