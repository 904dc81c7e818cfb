// SPDX-License-Identifier: AGPL-3.0-or-later
// The page "ปฏิทินโหราศาสตร์": months stepped by keys, days chosen by
// click and by arrows, the chart's place and system followed, the transit
// chart cast at a time of the chosen day, the month printed.
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include "CalendarPage.h"
#include "CalendarPageText.h"
#include "MainWindowSupport.h"

namespace tavorin::test {
namespace {

class CalendarWindow : private FreshSettings, public MainWindowTest {
 protected:
  TCalendarPage& Page() {
    TCalendarPage* page = window.CalendarPage;
    window.PageControl1->setCurrentWidget(page);
    window.show();
    QApplication::processEvents();
    return *page;
  }
  void Key(TCalendarPage& page, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&page, &press);
  }
};

TEST_F(CalendarWindow, KeysStepTheMonthAndMoveTheChosenDay) {
  // The page opens on the month of the window's start, named above its grid.
  const QDate today = QDate::currentDate();
  ASSERT_FALSE(window.CalendarPage->Built());
  TCalendarPage& page = Page();
  if (QDate::currentDate() == today) {
    EXPECT_EQ(page.Month(), today.month());
    EXPECT_EQ(page.Title->text(), Q(CalendarMonthTitle(today.month(), today.year() + 543)));
  }
  page.ShowMonth(2, 2568, 12);
  EXPECT_EQ(page.Title->text(), "กุมภาพันธ์ พ.ศ. ๒๕๖๘");
  ASSERT_EQ(page.Days().size(), 28u);
  struct Step {
    int key, month, yearBE, day;
  };
  const Step steps[] = {
      {Qt::Key_PageDown, 3, 2568, 12}, {Qt::Key_PageUp, 2, 2568, 12},  {Qt::Key_PageUp, 1, 2568, 12},
      {Qt::Key_Up, 1, 2568, 5},        {Qt::Key_Up, 12, 2567, 29},    {Qt::Key_Right, 12, 2567, 30},
      {Qt::Key_Down, 1, 2568, 6},      {Qt::Key_Left, 1, 2568, 5},
  };
  for (const auto& s : steps) {
    Key(page, s.key);
    EXPECT_EQ(page.Month(), s.month) << s.key;
    EXPECT_EQ(page.YearBE(), s.yearBE) << s.key;
    EXPECT_EQ(page.ChosenDay(), s.day) << s.key;
    ASSERT_EQ(static_cast<int>(page.Days().size()), MonthGridShapeOf(s.month, s.yearBE).Days);
    EXPECT_EQ(page.Days().front().Month, s.month);
  }
}

// 12 February 2025, มาฆบูชา (Bank of Thailand, holidays 2568).
TEST_F(CalendarWindow, AClickedDayIsShownInFull) {
  TCalendarPage& page = Page();
  page.ShowMonth(2, 2568, 1);
  const auto s = MonthGridShapeOf(2, 2568);
  const QRect r = page.Grid->rect();
  const double top = r.height() * 0.06, cellH = (r.height() - top) / s.Rows, cellW = r.width() / 7.0;
  const QPoint centre(static_cast<int>((MonthGridColumn(s, 12) + 0.5) * cellW),
                      static_cast<int>(top + (MonthGridRow(s, 12) + 0.5) * cellH));
  QTest::mouseClick(page.Grid, Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_EQ(page.ChosenDay(), 12);
  const QString text = page.Detail->toPlainText();
  EXPECT_TRUE(text.startsWith("วันพุธ ที่ ๑๒ กุมภาพันธ์ พ.ศ. ๒๕๖๘")) << text.toStdString();
  EXPECT_TRUE(text.contains("จันทรคติ: ขึ้น ๑๕ ค่ำ เดือน ๓"));
  EXPECT_TRUE(text.contains("วันมาฆบูชา"));
  EXPECT_TRUE(text.contains("ยามกลางคืน: "));
  EXPECT_TRUE(text.contains("กาลโยค จ.ศ. ๑๓๘๖:"));
  SaveShot(window, "calendar_page");
}

TEST_F(CalendarWindow, ThePageFollowsTheChartsPlaceAndSystem) {
  TCalendarPage& page = Page();
  page.ShowMonth(2, 2568, 12);
  EXPECT_TRUE(page.Detail->toPlainText().contains("ณ กรุงเทพฯ"));
  const std::string bangkokSunrise = page.Detail->toPlainText().toStdString();
  // A natal chart cast at a place far west moves the sunrise.
  TChartEntry entry = DialogEntry(NatalMoment(), "นายทดสอบ");
  entry.Place = "เชียงใหม่";
  entry.LatText = "18.47N";
  entry.LongText = "98.59E";
  window.CastFromEntry(ChartKind::Natal, entry);
  ASSERT_TRUE(window.NatalChart().Computed);
  EXPECT_TRUE(page.Detail->toPlainText().contains("ณ เชียงใหม่")) << page.Detail->toPlainText().toStdString();
  EXPECT_NE(page.Detail->toPlainText().toStdString(), bangkokSunrise);
  // The system of the charts is the system of the ฤกษ์.
  const QString lahiri = "ฤกษ์บน (" + Q(std::string(SystemThaiName(PositionSystem::Lahiri))) + "):";
  const QString suriya = "ฤกษ์บน (" + Q(std::string(SystemThaiName(PositionSystem::Suriyayatra))) + "):";
  EXPECT_TRUE(page.Detail->toPlainText().contains(lahiri));
  window.MnSystemSuriya->trigger();
  EXPECT_TRUE(page.Detail->toPlainText().contains(suriya)) << page.Detail->toPlainText().toStdString();
}

TEST_F(CalendarWindow, TheCastCommandCastsTheTransitChartAtTheChosenTime) {
  TCalendarPage& page = Page();
  page.ShowMonth(2, 2568, 12);
  page.CastTime->setTime(QTime(9, 30));
  page.CastButton->click();
  ASSERT_TRUE(window.TransitChart().Computed);
  EXPECT_EQ(window.TransitChart().Day, 12);
  EXPECT_EQ(window.TransitChart().Month, 2);
  EXPECT_EQ(window.TransitChart().YearBE, 2568);
  EXPECT_NEAR(window.TransitChart().LocalHours, 9.5, 1.0 / 3600);
}

TEST_F(CalendarWindow, TheMonthPrintsOnALandscapePageIntoAFile) {
  TCalendarPage& page = Page();
  page.ShowMonth(2, 2568, 12);
  QTemporaryDir dir;
  const QString path = dir.filePath("month.pdf");
  QPageLayout::Orientation during = QPageLayout::Portrait;
  window.RunPrintDialog = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    during = printer.pageLayout().orientation();
    return true;
  };
  const auto before = window.Printer().pageLayout().orientation();
  page.Print->click();
  EXPECT_EQ(during, QPageLayout::Landscape);
  EXPECT_EQ(window.Printer().pageLayout().orientation(), before);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

}  // namespace
}  // namespace tavorin::test
