// SPDX-License-Identifier: AGPL-3.0-or-later
// The standard table, the aspect tables and their controls, and the room
// the window gives its Thai texts.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <set>
#include <tuple>

#include "Aboutu.h"
#include "MainWindowSupport.h"
#include "StandardTable.h"
#include "UaskEnd.h"
#include "WheelView.h"

namespace tavorin::test {
namespace {

class TablesTest : public MainWindowTest {
 protected:
  TChartWin NatalReference() const {
    return CastChart(DialogEntry(NatalMoment(), "นายทดสอบ"), NodeChoice::True, TestEphemeris());
  }
  TChartWin TransitReference() const {
    return CastChart(DialogEntry(TransitMoment(), "ดวงจรขณะนี้"), NodeChoice::True, TestEphemeris());
  }
};

// The data rows of an aspect table as they should read: one row per
// aspect, ten rows at least, the rest empty.
std::vector<std::vector<QString>> AspectRows(const std::vector<AspectRow>& rows) {
  std::vector<std::vector<QString>> cells{{"ดาว", "ทำมุม", "ดาว", "วังกะ"}};
  for (const AspectRow& a : rows)
    cells.push_back({Q(a.fromSymbol), Q(a.aspect), Q(a.toSymbol), Q(a.orbText)});
  while (cells.size() < 11) cells.push_back({"", "", "", ""});
  return cells;
}

TEST_F(TablesTest, TheStandardTableShowsTheNatalChartAfterItsCast) {
  CastNatal();
  const TChartWin natal = NatalReference();
  for (int r = 1; r <= 13; ++r) {
    const auto row = StandardRow(natal, r + 1);
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(window.StringGrid2->Cell(c, r), Q(row[c - 1])) << r << "," << c;
  }
  EXPECT_EQ(window.StringGrid2->Cell(0, 10), "เกตุ");
  // A transit cast leaves it alone.
  const auto before = GridCells(window.StringGrid2);
  CastTransit();
  EXPECT_EQ(GridCells(window.StringGrid2), before);
}

TEST_F(TablesTest, AspectTablesWaitForTheirCharts) {
  window.PageControl1->setCurrentWidget(window.TabSheet3);
  window.SpinEdit1->setValue(1);
  window.SpinEdit2->setValue(2);
  window.SpinEdit3->setValue(1);
  window.ComboBox1->setCurrentIndex(1);
  for (const TStringGrid* g : {window.StringGrid3, window.StringGrid4, window.StringGrid5})
    EXPECT_EQ(GridCells(g), AspectRows({})) << g->objectName().toStdString();

  window.SpinEdit1->setValue(3);
  window.SpinEdit2->setValue(3);
  window.SpinEdit3->setValue(3);
  window.ComboBox1->setCurrentIndex(0);
  CastNatal();
  EXPECT_EQ(GridCells(window.StringGrid3), AspectRows(ChartAspects(NatalReference(), 3)));
  EXPECT_EQ(GridCells(window.StringGrid4), AspectRows({}));
  EXPECT_EQ(GridCells(window.StringGrid5), AspectRows({}));
  // The transit and cross tables stay empty whatever their controls do.
  window.SpinEdit2->setValue(2);
  window.SpinEdit3->setValue(2);
  window.ComboBox1->setCurrentIndex(1);
  EXPECT_EQ(GridCells(window.StringGrid4), AspectRows({}));
  EXPECT_EQ(GridCells(window.StringGrid5), AspectRows({}));
}

TEST_F(TablesTest, AnOrbLimitRefillsItsOwnTableGrowingAndShrinkingIt) {
  CastNatal();
  CastTransit();
  const TChartWin natal = NatalReference();
  const auto wide = ChartAspects(natal, 3), narrow = ChartAspects(natal, 1);
  // This chart has more aspects than ten rows within 3 degrees, fewer within 1.
  ASSERT_GT(wide.size(), 10u);
  ASSERT_LE(narrow.size(), 10u);
  EXPECT_EQ(window.StringGrid3->RowCount(), static_cast<int>(wide.size()) + 1);

  const auto transitTable = GridCells(window.StringGrid4), crossTable = GridCells(window.StringGrid5);
  window.SpinEdit1->setValue(1);
  EXPECT_EQ(GridCells(window.StringGrid3), AspectRows(narrow));
  EXPECT_EQ(window.StringGrid3->RowCount(), 11);
  window.SpinEdit1->setValue(3);
  EXPECT_EQ(GridCells(window.StringGrid3), AspectRows(wide));
  EXPECT_EQ(GridCells(window.StringGrid4), transitTable);
  EXPECT_EQ(GridCells(window.StringGrid5), crossTable);

  const TChartWin transit = TransitReference();
  window.SpinEdit2->setValue(2);
  EXPECT_EQ(GridCells(window.StringGrid4), AspectRows(ChartAspects(transit, 2)));
  window.SpinEdit3->setValue(1);
  EXPECT_EQ(GridCells(window.StringGrid5),
            AspectRows(CrossAspects(natal, transit, 1, CrossDirection::NatalTransit)));
  EXPECT_EQ(GridCells(window.StringGrid3), AspectRows(wide));
}

TEST_F(TablesTest, TheDirectionListSwapsTheColumnsOfTheCrossTable) {
  CastNatal();
  CastTransit();
  const TChartWin natal = NatalReference(), transit = TransitReference();
  // Column 0 shows natal points, column 2 transit points.
  EXPECT_EQ(GridCells(window.StringGrid5),
            AspectRows(CrossAspects(natal, transit, 3, CrossDirection::NatalTransit)));
  const auto natalFirst = GridCells(window.StringGrid5);
  window.ComboBox1->setCurrentIndex(1);
  EXPECT_EQ(GridCells(window.StringGrid5),
            AspectRows(CrossAspects(natal, transit, 3, CrossDirection::TransitNatal)));
  // The same aspects with the same orbs, the points exchanged.
  using Aspect = std::tuple<QString, QString, QString, QString>;
  std::multiset<Aspect> before, after;
  for (const auto& row : natalFirst)
    if (!row[0].isEmpty()) before.insert({row[0], row[1], row[2], row[3]});
  for (const auto& row : GridCells(window.StringGrid5))
    if (!row[0].isEmpty()) after.insert({row[2], row[1], row[0], row[3]});
  EXPECT_EQ(before, after);
}

// ------------------------------------------------------------ Thai room

// Every text of a grid, header row included, lies inside its cell, ink
// and all.
void ExpectGridTextsFit(const TStringGrid* grid) {
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) {
      if (grid->Cell(c, r).isEmpty()) continue;
      EXPECT_TRUE(grid->CellRect(c, r).contains(grid->TextInk(c, r)))
          << grid->objectName().toStdString() << " cell " << c << "," << r << ": "
          << grid->Cell(c, r).toStdString();
    }
  // The columns fit inside the grid's frame, with the scroll bar when shown.
  int width = 0;
  for (int c = 0; c < grid->ColCount(); ++c) width += grid->columnWidth(c);
  EXPECT_LE(width, grid->viewport()->width()) << grid->objectName().toStdString();
}

// Labels show their whole text and stay inside their parents.
void ExpectLabelsWhole(const QWidget* root) {
  for (const QLabel* label : root->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const std::string name = label->text().toStdString();
    EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    EXPECT_GE(label->height(), QFontMetrics(label->font()).height()) << name;
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
        << name << " at " << label->x() << "," << label->y() << " " << label->width() << "x"
        << label->height() << " in " << label->parentWidget()->width() << "x"
        << label->parentWidget()->height();
  }
  for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    EXPECT_GE(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8)
        << button->text().toStdString();
  }
}

TEST_F(TablesTest, ThaiTextsAreNeverCut) {
  const QString thirty = "กขคฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภ";
  CastNatal(thirty);
  CastTransit(thirty);
  window.show();
  for (const TStringGrid* g :
       {window.StringGrid1, window.StringGrid2, window.StringGrid3, window.StringGrid4, window.StringGrid5})
    ExpectGridTextsFit(g);
  // Each page gets its size when it is first shown.
  for (QWidget* page : std::initializer_list<QWidget*>{window.TabSheet1, window.TabSheet2, window.TabSheet3}) {
    window.PageControl1->setCurrentWidget(page);
    QApplication::processEvents();
  }
  ExpectLabelsWhole(&window);
  // A header label of the first column ends before the second column begins.
  EXPECT_LE(window.LName->geometry().right(), window.LTimeZone->x());
  EXPECT_LE(window.trname->geometry().right(), window.trtimezone->x());
  EXPECT_EQ(window.LName->text(), "ดวงกำเนิด " + thirty);
  EXPECT_EQ(window.LName->toolTip(), window.LName->text());  // a name set smaller is also a hint
  EXPECT_GE(window.ComboBox1->width(), window.ComboBox1->sizeHint().width());
  EXPECT_LE(window.PageControl1->tabBar()->sizeHint().width(), window.PageControl1->width());
  // The pages hold their controls whole.
  for (QWidget* page : std::initializer_list<QWidget*>{window.TabSheet1, window.TabSheet2, window.TabSheet3}) {
    for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(page->rect().contains(w->geometry())) << w->objectName().toStdString();
  }
  EXPECT_TRUE(window.Panel1->rect().contains(window.StringGrid1->geometry()));
  EXPECT_TRUE(window.Panel1->rect().contains(window.Image1->geometry()));
  window.hide();

  TAboutBox about(&window);
  ExpectLabelsWhole(&about);
  TAskEnd ask(&window);
  ExpectLabelsWhole(&ask);
}

}  // namespace
}  // namespace tavorin::test

namespace tavorin::test {
namespace {

class WindowFaultsTest : public MainWindowTest {};

// The panel behind the wheels takes the form's face colour, not the paler
// colour the tab page paints, so that the near-white discs stand out.
TEST_F(WindowFaultsTest, ThePanelBehindTheWheelsHasTheFaceColour) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The window as drawn, tab page frame and all.
  const QImage shot = window.grab().toImage();
  // Between the wheel picture and the position grid: nothing but the panel.
  const int x = (window.Image1->geometry().right() + window.StringGrid1->x()) / 2;
  const QPoint between = window.Panel1->mapTo(&window, QPoint(x, window.Panel1->height() / 2));
  const QRgb shown = shot.pixel(between) | 0xff000000u;
  const QRgb face = window.palette().color(QPalette::Button).rgb();
  EXPECT_EQ(shown, face);
  EXPECT_NE(shown, qRgb(251, 251, 251));
  // Outside the discs the wheel view lets that colour through.
  const QPoint corner = window.Image1->mapTo(&window, QPoint(2, WheelPictureHeight - 3));
  EXPECT_EQ(shot.pixel(corner) | 0xff000000u, face);
  window.hide();
}

// The page control ends at the client area's last pixel, and every grid of
// the aspect page shows whole rows: its row area is a whole number of rows.
TEST_F(WindowFaultsTest, TheAspectTablesShowWholeRowsInsideTheClientArea) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(window.centralWidget()->rect().contains(window.PageControl1->geometry()));
  window.PageControl1->setCurrentWidget(window.TabSheet3);
  for (TStringGrid* grid : {window.StringGrid3, window.StringGrid4, window.StringGrid5}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    // Enough rows to scroll, as a wide orb may give.
    grid->SetRowCount(30);
    QApplication::processEvents();
    const int rowPitch = grid->rowHeight(0);
    EXPECT_EQ(grid->viewport()->height() % rowPitch, 0) << grid->viewport()->height() << " / " << rowPitch;
    // And the grid itself lies inside its page, whole.
    EXPECT_TRUE(window.TabSheet3->rect().contains(grid->geometry()));
    const QRect inWindow(grid->mapTo(window.centralWidget(), QPoint(0, 0)), grid->size());
    EXPECT_TRUE(window.centralWidget()->rect().contains(inWindow));
  }
  window.hide();
}

// Cells select one at a time; a fixed cell is never selected and never
// becomes the current cell (which would draw the focus frame), whichever
// button presses it.
TEST_F(WindowFaultsTest, CellsSelectSinglyAndFixedCellsNever) {
  CastNatal();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  TStringGrid* grid = window.StringGrid1;
  const auto centreOf = [grid](int row, int col) { return grid->visualRect(grid->model()->index(row, col)).center(); };
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(2, 1));
  ASSERT_EQ(grid->selectionModel()->selectedIndexes().size(), 1);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().front(), grid->model()->index(2, 1));
  for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
    QTest::mousePress(grid->viewport(), button, {}, centreOf(4, 0));
    QTest::mouseRelease(grid->viewport(), button, {}, centreOf(4, 0));
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 1)) << button;
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes()) EXPECT_NE(i.column(), 0) << button;
  }
  // The keys stop at the first data column.
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Left);
  EXPECT_EQ(grid->currentIndex().column(), 1);
  QTest::keyClick(grid, Qt::Key_Home);
  EXPECT_EQ(grid->currentIndex().column(), 1);
  window.hide();
}

}  // namespace
}  // namespace tavorin::test
